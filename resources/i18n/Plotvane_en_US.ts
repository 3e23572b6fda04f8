<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>UISignalManager</name>
    <message>
        <source>cut_Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Print then Cut</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Cutting</translation>
    </message>
</context>
</TS>
