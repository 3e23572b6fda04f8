<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>UISignalManager</name>
    <message>
        <source>cut_Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Stampa e taglia</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Taglio</translation>
    </message>
</context>
<context>
    <name>KLMainWindow</name>
    <message>
        <source>cut_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>cut_ConnectedDevice</source>
        <translation>Collega la macchina</translation>
    </message>
    <message>
        <source>cut_LoginNow</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>cut_Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Crea</translation>
    </message>
</context>
<context>
    <name>KLStartupPage</name>
    <message>
        <source>cut_Checkingupdate</source>
        <translation>Ricerca aggiornamenti</translation>
    </message>
</context>
<context>
    <name>UpdateDescriptionView</name>
    <message>
        <source>cut_Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>cut_UpdateVersion</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Più tardi</translation>
    </message>
</context>
<context>
    <name>update</name>
    <message>
        <source>cut_UpdateSavedAt</source>
        <translation>La nuova versione è stata scaricata e verificata. Installala da:</translation>
    </message>
</context>
<context>
    <name>View_MainWindow</name>
    <message>
        <source>cut_UnsavedChanges</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>cut_SaveChangesBeforeOpen</source>
        <translation>Il progetto ha modifiche non salvate. Salvarle prima che il file lo sostituisca?</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>cut_DontSave</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>KLCanvasMgr</name>
    <message>
        <source>cut_SignInToSaveToCloud</source>
        <translation>Accedi per salvare nel cloud, oppure salva il progetto su questo computer.</translation>
    </message>
</context>
</TS>
