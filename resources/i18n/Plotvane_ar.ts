<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>UISignalManager</name>
    <message>
        <source>cut_Pen</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>طباعة ثم قص</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>قص</translation>
    </message>
</context>
<context>
    <name>KLMainWindow</name>
    <message>
        <source>cut_Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>cut_ConnectedDevice</source>
        <translation>توصيل الآلة</translation>
    </message>
    <message>
        <source>cut_LoginNow</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>cut_Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>صنع</translation>
    </message>
</context>
<context>
    <name>KLStartupPage</name>
    <message>
        <source>cut_Checkingupdate</source>
        <translation>جارٍ التحقق من التحديثات</translation>
    </message>
</context>
<context>
    <name>UpdateDescriptionView</name>
    <message>
        <source>cut_Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>cut_UpdateVersion</source>
        <translation>يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>التحديث الآن</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>لاحقًا</translation>
    </message>
</context>
<context>
    <name>update</name>
    <message>
        <source>cut_UpdateSavedAt</source>
        <translation>تم تنزيل الإصدار الجديد والتحقق منه. ثبّته من:</translation>
    </message>
</context>
</TS>
