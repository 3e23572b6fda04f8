<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>UISignalManager</name>
    <message>
        <source>cut_Pen</source>
        <translation>Bolígrafo</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Imprimir y cortar</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Corte</translation>
    </message>
</context>
<context>
    <name>KLMainWindow</name>
    <message>
        <source>cut_Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>cut_ConnectedDevice</source>
        <translation>Conectar máquina</translation>
    </message>
    <message>
        <source>cut_LoginNow</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>cut_Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Crear</translation>
    </message>
</context>
<context>
    <name>KLStartupPage</name>
    <message>
        <source>cut_Checkingupdate</source>
        <translation>Buscando actualizaciones</translation>
    </message>
</context>
<context>
    <name>UpdateDescriptionView</name>
    <message>
        <source>cut_Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>cut_UpdateVersion</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Más tarde</translation>
    </message>
</context>
<context>
    <name>update</name>
    <message>
        <source>cut_UpdateSavedAt</source>
        <translation>La nueva versión se descargó y verificó. Instálela desde:</translation>
    </message>
</context>
<context>
    <name>View_MainWindow</name>
    <message>
        <source>cut_UnsavedChanges</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>cut_SaveChangesBeforeOpen</source>
        <translation>El diseño tiene cambios sin guardar. ¿Guardarlos antes de que el archivo lo reemplace?</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>cut_DontSave</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KLCanvasMgr</name>
    <message>
        <source>cut_SignInToSaveToCloud</source>
        <translation>Inicie sesión para guardar en la nube, o guarde el diseño en este ordenador.</translation>
    </message>
</context>
</TS>
