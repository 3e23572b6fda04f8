<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>UISignalManager</name>
    <message>
        <source>cut_Pen</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Yazdır ve Kes</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Kesim</translation>
    </message>
</context>
<context>
    <name>KLMainWindow</name>
    <message>
        <source>cut_Home</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>cut_ConnectedDevice</source>
        <translation>Makineyi bağla</translation>
    </message>
    <message>
        <source>cut_LoginNow</source>
        <translation>Giriş yap</translation>
    </message>
    <message>
        <source>cut_Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Oluştur</translation>
    </message>
</context>
<context>
    <name>KLStartupPage</name>
    <message>
        <source>cut_Checkingupdate</source>
        <translation>Güncellemeler denetleniyor</translation>
    </message>
</context>
<context>
    <name>UpdateDescriptionView</name>
    <message>
        <source>cut_Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>cut_UpdateVersion</source>
        <translation>Yeni sürüm mevcut</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Sonra</translation>
    </message>
</context>
<context>
    <name>update</name>
    <message>
        <source>cut_UpdateSavedAt</source>
        <translation>Yeni sürüm indirildi ve doğrulandı. Şuradan kurun:</translation>
    </message>
</context>
</TS>
