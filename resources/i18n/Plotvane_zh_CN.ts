<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>UISignalManager</name>
    <message>
        <source>cut_Pen</source>
        <translation>笔</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>打印后切割</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>切割</translation>
    </message>
</context>
</TS>
