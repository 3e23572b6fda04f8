#pragma once

#include "elementdata.h"
#include "nodejson.h"
#include <QList>
#include <QTransform>

// Turns the document's element records into node records, ready for the
// project JSON writers. Every stored outline is unrotated in the frame of its
// parent group, whose own rotations are removed; `angle` keeps each
// element's turn relative to its parent. Uses no state, so any thread may
// call it; the canvas manager's save, the document builders and the
// autosave all use this one set.
class CanvasNodeFiller
{
public:
    // The node of the record's kind (group kinds 60, 97, 98; text 85; image
    // 64; any other a shape), filled as a top-level element.
    static QSharedPointer<Node_JSON> nodeFromElement(const STRUCT_ELEMENT_DATA& element);
    static NodeList nodesFromElements(const QList<STRUCT_ELEMENT_DATA>& elements);

    static void fillShapeNode(ShapeNode_JSON& node, QTransform parentTransform, const STRUCT_ELEMENT_DATA& element,
                              float parentAngle, bool readPreCutType);
    static void fillTextNode(TextNode_JSON& node, QTransform parentTransform, const STRUCT_ELEMENT_DATA& element,
                             bool readPreCutType);
    // readPreCutType is not used: images carry no pre-cut type.
    static void fillImageNode(ImageNode_JSON& node, QTransform parentTransform, const STRUCT_ELEMENT_DATA& element,
                              float parentAngle, bool readPreCutType);
    // Children nested deeper than kMaxNodeNesting levels are left out with
    // a warning.
    static void fillGroupNode(GroupNode_JSON& node, QTransform parentTransform, const STRUCT_ELEMENT_DATA& element,
                              float parentAngle, bool readPreCutType);

    // 60 g: 0; 97 merge: its merge type when 1 to 7, else 0; 98 distort: 8;
    // any other element: 0.
    static int getElementMergeType(const STRUCT_ELEMENT_DATA& element);
};
