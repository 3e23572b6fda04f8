<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>UISignalManager</name>
    <message>
        <source>cut_Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Imprimer puis découper</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Découpe</translation>
    </message>
</context>
</TS>
