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
</TS>
