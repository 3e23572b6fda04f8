<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>UISignalManager</name>
    <message>
        <source>cut_Pen</source>
        <translation>Ручка</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Печать и резка</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Резка</translation>
    </message>
</context>
<context>
    <name>KLMainWindow</name>
    <message>
        <source>cut_Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>cut_ConnectedDevice</source>
        <translation>Подключить машину</translation>
    </message>
    <message>
        <source>cut_LoginNow</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>cut_Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Создать</translation>
    </message>
</context>
<context>
    <name>KLStartupPage</name>
    <message>
        <source>cut_Checkingupdate</source>
        <translation>Проверка обновлений</translation>
    </message>
</context>
<context>
    <name>UpdateDescriptionView</name>
    <message>
        <source>cut_Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>cut_UpdateVersion</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Позже</translation>
    </message>
</context>
<context>
    <name>update</name>
    <message>
        <source>cut_UpdateSavedAt</source>
        <translation>Новая версия загружена и проверена. Установите её из:</translation>
    </message>
</context>
</TS>
