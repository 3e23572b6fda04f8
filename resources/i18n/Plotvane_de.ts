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
<context>
    <name>UpdateDescriptionView</name>
    <message>
        <source>cut_Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>cut_UpdateVersion</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>update</name>
    <message>
        <source>cut_UpdateSavedAt</source>
        <translation>Die neue Version wurde geladen und geprüft. Installieren Sie sie von:</translation>
    </message>
</context>
<context>
    <name>View_MainWindow</name>
    <message>
        <source>cut_UnsavedChanges</source>
        <translation>Nicht gespeicherte Änderungen</translation>
    </message>
    <message>
        <source>cut_SaveChangesBeforeOpen</source>
        <translation>Das Design hat nicht gespeicherte Änderungen. Vor dem Öffnen der Datei speichern?</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>cut_DontSave</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KLCanvasMgr</name>
    <message>
        <source>cut_SignInToSaveToCloud</source>
        <translation>Melden Sie sich an, um in der Cloud zu speichern, oder speichern Sie das Design auf diesem Computer.</translation>
    </message>
</context>
</TS>
