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
    <message>
        <source>cut_Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Make</translation>
    </message>
</context>
<context>
    <name>KLStartupPage</name>
    <message>
        <source>cut_Checkingupdate</source>
        <translation>Checking for updates</translation>
    </message>
</context>
<context>
    <name>KLWarningWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CToastWidget</name>
    <message>
        <source>cut_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ColorWorkbench</name>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Material colour</translation>
    </message>
</context>
<context>
    <name>ColorSetWidget</name>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>cut_Opacity</source>
        <translation>Opacity</translation>
    </message>
</context>
<context>
    <name>UploadToast</name>
    <message>
        <source>cut_EffectGenerating</source>
        <translation>Generating the effect…</translation>
    </message>
</context>
<context>
    <name>Dll_Dialog</name>
    <message>
        <source>最小化</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>UpperBar</name>
    <message>
        <source>cut_Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Untitled*</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLBeginner</name>
    <message>
        <source>cut_viewtutorials_entrance</source>
        <translation>Tutorials are here whenever you need them</translation>
    </message>
    <message>
        <source>cut_finishdesign_clickmake</source>
        <translation>Design finished? Click Make</translation>
    </message>
    <message>
        <source>cut_SelectPlate_guide</source>
        <translation>Choose the mat you are using</translation>
    </message>
    <message>
        <source>cut_clikeconfirm_nextstep</source>
        <translation>Click Confirm to go on</translation>
    </message>
</context>
<context>
    <name>KLCanvasMgr</name>
    <message>
        <source>cut_Untitled</source>
        <translation>Untitled*</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>in</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>语言更新中...</source>
        <translation>Updating the language...</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>cut_NotDeal</source>
        <translation>Cannot process</translation>
    </message>
</context>
<context>
    <name>KLMakeToolTips</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Make</translation>
    </message>
</context>
<context>
    <name>PlateSetting</name>
    <message>
        <source>cut_PadSelection</source>
        <translation>Mat selection</translation>
    </message>
    <message>
        <source>cut_ChoosePadConsumable</source>
        <translation>Choose the mat for your material</translation>
    </message>
    <message>
        <source>cut_RecordThisOption</source>
        <translation>Remember this choice</translation>
    </message>
    <message>
        <source>cut_RecordConsumablesTips</source>
        <translation>The next job uses this mat without asking</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_NoCushionPlate</source>
        <translation>Without mat</translation>
    </message>
    <message>
        <source>cut_OnlySmartConsumables</source>
        <translation>Smart materials only</translation>
    </message>
    <message>
        <source>cut_OnShortPad</source>
        <translation>On short mat</translation>
    </message>
    <message>
        <source>cut_onMat</source>
        <translation>On mat</translation>
    </message>
    <message>
        <source>cut_OnLongPad</source>
        <translation>On long mat</translation>
    </message>
    <message>
        <source>cut_OnCardMat</source>
        <translation>On card mat</translation>
    </message>
    <message>
        <source>cut_cardPadSelect</source>
        <translation>For cards</translation>
    </message>
    <message>
        <source>cut_MultipleStyles</source>
        <translation>Several mats</translation>
    </message>
    <message>
        <source>cut_ManuallySelectDuring</source>
        <translation>Choose while making</translation>
    </message>
    <message>
        <source>cut_SuitableAllConsumables</source>
        <translation>Suits all materials</translation>
    </message>
</context>
<context>
    <name>AlignSetting</name>
    <message>
        <source>cut_setAlignFrame</source>
        <translation>Alignment frame</translation>
    </message>
    <message>
        <source>cut_setAlignFrameDesc</source>
        <translation>A printed frame helps the machine find the print</translation>
    </message>
    <message>
        <source>cut_skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>cut_createAlignFrame</source>
        <translation>Create frame</translation>
    </message>
</context>
<context>
    <name>KLCanvasMgr</name>
    <message>
        <source>cut_ErrOperType</source>
        <translation>This mat cannot make: %1</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Print then Cut</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Wavy cut</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforation</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Embossing</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Debossing</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Engraving</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Foil transfer</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Scoring</translation>
    </message>
    <message>
        <source>cut_print_mat_size</source>
        <translation>The printed paper does not fit this mat</translation>
    </message>
    <message>
        <source>cut_LengthExceeds</source>
        <translation>The design is too long for this mat</translation>
    </message>
    <message>
        <source>cut_WidthExceeds</source>
        <translation>The design is too wide for this mat</translation>
    </message>
    <message>
        <source>cut_NotDeal</source>
        <translation>Nothing to make</translation>
    </message>
    <message>
        <source>cut_checkProject</source>
        <translation>Every element is hidden or a guide line. Show an element to make it.</translation>
    </message>
    <message>
        <source>cut_SizeLarge</source>
        <translation>The design is larger than the mat</translation>
    </message>
    <message>
        <source>cut_AdjustMaterial</source>
        <translation>Make the design fit the mat's usable area: </translation>
    </message>
    <message>
        <source>cut_UnSupTypeTitle</source>
        <translation>Operations this machine cannot make</translation>
    </message>
    <message>
        <source>cut_UnSupTypeTips</source>
        <translation>This machine cannot make some operations of the design. Continue with basic cuts in their place?</translation>
    </message>
    <message>
        <source>cut_ContinueToMake</source>
        <translation>Continue to make</translation>
    </message>
    <message>
        <source>cut_UpgradeReconnect</source>
        <translation>Upgrade or reconnect</translation>
    </message>
</context>
<context>
    <name>KLMainFrame</name>
    <message>
        <source>cut_LatestVer</source>
        <translation>Your machine already has the latest firmware</translation>
    </message>
</context>
<context>
    <name>UpdateDescriptionView</name>
    <message>
        <source>cut_Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_UpdateVersion</source>
        <translation>New version available</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>update</name>
    <message>
        <source>cut_UpdateSavedAt</source>
        <translation>The new version was downloaded and checked. Install it from:</translation>
    </message>
</context>
<context>
    <name>View_MainWindow</name>
    <message>
        <source>cut_UnsavedChanges</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>cut_SaveChangesBeforeOpen</source>
        <translation>The design has changes that are not saved. Save them before the file replaces it?</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>cut_DontSave</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KLCanvasMgr</name>
    <message>
        <source>cut_SignInToSaveToCloud</source>
        <translation>Sign in to save to the cloud, or save the design on this computer.</translation>
    </message>
</context>
</TS>
