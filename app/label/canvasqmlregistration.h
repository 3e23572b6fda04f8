#pragma once

// Registers the label canvas's QML module "Canvas" 1.0; call once before a
// document that imports it loads.
void registerCanvasQmlTypes();

// Makes the label editor's documents (qrc:/qml/...) available; idempotent.
void initLabelEditorResources();
