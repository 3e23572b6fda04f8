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
<context>
    <name>KLMainWindow</name>
    <message>
        <source>cut_Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>cut_ConnectedDevice</source>
        <translation>Connecter la machine</translation>
    </message>
    <message>
        <source>cut_LoginNow</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>cut_Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>KLStartupPage</name>
    <message>
        <source>cut_Checkingupdate</source>
        <translation>Recherche de mises à jour</translation>
    </message>
</context>
<context>
    <name>UpdateDescriptionView</name>
    <message>
        <source>cut_Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>cut_UpdateVersion</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>update</name>
    <message>
        <source>cut_UpdateSavedAt</source>
        <translation>La nouvelle version a été téléchargée et vérifiée. Installez-la depuis :</translation>
    </message>
</context>
<context>
    <name>View_MainWindow</name>
    <message>
        <source>cut_UnsavedChanges</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>cut_SaveChangesBeforeOpen</source>
        <translation>Le design a des modifications non enregistrées. Les enregistrer avant que le fichier ne le remplace ?</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>cut_DontSave</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KLCanvasMgr</name>
    <message>
        <source>cut_SignInToSaveToCloud</source>
        <translation>Connectez-vous pour enregistrer dans le cloud, ou enregistrez le design sur cet ordinateur.</translation>
    </message>
</context>
</TS>
