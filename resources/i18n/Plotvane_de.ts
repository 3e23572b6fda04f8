<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>UISignalManager</name>
    <message>
        <source>cut_Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Drucken und Schneiden</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Schneiden</translation>
    </message>
</context>
<context>
    <name>KLMainWindow</name>
    <message>
        <source>cut_Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>cut_ConnectedDevice</source>
        <translation>Maschine verbinden</translation>
    </message>
    <message>
        <source>cut_LoginNow</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>cut_Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>KLStartupPage</name>
    <message>
        <source>cut_Checkingupdate</source>
        <translation>Suche nach Updates</translation>
    </message>
</context>
</TS>
