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
</TS>
