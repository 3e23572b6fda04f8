<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>UISignalManager</name>
    <message>
        <source>cut_Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>印刷してカット</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>カット</translation>
    </message>
</context>
</TS>
