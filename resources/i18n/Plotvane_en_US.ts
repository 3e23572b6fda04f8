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
<context>
    <name>KLMainWindow</name>
    <message>
        <source>cut_Home</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>cut_ConnectedDevice</source>
        <translation>Connect machine</translation>
    </message>
    <message>
        <source>cut_LoginNow</source>
        <translation>Log in</translation>
    </message>
</context>
<context>
    <name>KLStartupPage</name>
    <message>
        <source>cut_Checkingupdate</source>
        <translation>Checking for updates</translation>
    </message>
</context>
</TS>
