<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AIChatController</name>
    <message>
        <source>cut_Send_failed</source>
        <translation>Senden fehlgeschlagen. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Kontur schneiden</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Stiftzeichnung</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Drucken und Schneiden</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Drucken und Schneiden</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>cut_Send_failed2</source>
        <translation>Der Dienst konnte die Bilder nicht erstellen. Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>cut_styleMismatch</source>
        <translation>Der Stil passt nicht</translation>
    </message>
    <message>
        <source>cut_OutputQuality</source>
        <translation>Schlechte Bildqualität</translation>
    </message>
    <message>
        <source>cut_AiServiceNotSetUp</source>
        <translation>Der KI-Dienst ist auf diesem Computer nicht eingerichtet, daher können keine Bilder erstellt werden.</translation>
    </message>
</context>
<context>
    <name>AIChatSendFail</name>
    <message>
        <source>Send failed</source>
        <translation>Senden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>AlignSetting</name>
    <message>
        <source>cut_setAlignFrame</source>
        <translation>Ausrichtungsrahmen</translation>
    </message>
    <message>
        <source>cut_setAlignFrameDesc</source>
        <translation>Ein gedruckter Rahmen hilft der Maschine, den Druck zu finden</translation>
    </message>
    <message>
        <source>cut_skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>cut_createAlignFrame</source>
        <translation>Rahmen erstellen</translation>
    </message>
</context>
<context>
    <name>ChoseConverPageView</name>
    <message>
        <source>cut_convert</source>
        <translation>Wie soll das Bild umgewandelt werden?</translation>
    </message>
</context>
<context>
    <name>ConverItem</name>
    <message>
        <source>cut_SingleMulti</source>
        <translation>Eine oder mehrere Ebenen</translation>
    </message>
    <message>
        <source>cut_Separate</source>
        <translation>Das Bild zum Schneiden in Farbebenen aufteilen</translation>
    </message>
    <message>
        <source>cut_Flat_image</source>
        <translation>Flaches Bild</translation>
    </message>
    <message>
        <source>cut_full_color</source>
        <translation>Das farbige Bild für Drucken und Schneiden behalten</translation>
    </message>
</context>
<context>
    <name>BuiltInMaterials</name>
    <message>
        <source>cut_Card</source>
        <translation>Karton</translation>
    </message>
    <message>
        <source>cut_CardStock</source>
        <translation>Karton</translation>
    </message>
    <message>
        <source>cut_CopyPaper</source>
        <translation>Kopierpapier</translation>
    </message>
    <message>
        <source>cut_Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>cut_Vinyl</source>
        <translation>Vinyl</translation>
    </message>
</context>
<context>
    <name>CPhraseSaveWidget</name>
    <message>
        <source>cut_UploadPhrase</source>
        <translation>Phrase hochladen</translation>
    </message>
    <message>
        <source>cut_PleaseInputPhraseName</source>
        <translation>Bitte einen Namen für die Phrase eingeben</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CProjectUploadWidget</name>
    <message>
        <source>cut_UploadProject</source>
        <translation>Projekt hochladen</translation>
    </message>
    <message>
        <source>cut_PleaseInputProjectName</source>
        <translation>Bitte einen Projektnamen eingeben</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CSVGDocument</name>
    <message>
        <source>cut_group</source>
        <translation>Gruppierung</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>in</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_offset2</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>cut_canvas_slice_result_null</source>
        <translation>Die Formen überlappen sich nicht, daher gibt es nichts zu teilen.</translation>
    </message>
    <message>
        <source>cut_sliceResult</source>
        <translation>Teilungsergebnis</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Anheften</translation>
    </message>
</context>
<context>
    <name>CSVGParse</name>
    <message>
        <source>cut_warp</source>
        <translation>Verzerren</translation>
    </message>
    <message>
        <source>cut_Unify</source>
        <translation>Vereinigen</translation>
    </message>
    <message>
        <source>cut_weldResult</source>
        <translation>Verschweißungsergebnis</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Schnittmenge</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Differenzmenge</translation>
    </message>
    <message>
        <source>cut_group_noresult</source>
        <translation>Keine Kombinationsergebnisse. Bitte eine oder mehrere Ebenen verschieben.</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>cut_ProjectPartlyBuilt</source>
        <translation>%1 Elemente konnten nicht auf der Arbeitsfläche platziert werden: Ihre Werte liegen außerhalb des zulässigen Bereichs.</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CanvasImage</name>
    <message>
        <source>No Image</source>
        <translation>Kein Bild</translation>
    </message>
</context>
<context>
    <name>CanvasText</name>
    <message>
        <source>双击输入</source>
        <translation>Doppelklicken zum Eingeben</translation>
    </message>
    <message>
        <source>A label text holds at most %1 characters.</source>
        <translation>Ein Etikettentext darf höchstens %1 Zeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>CanvasTextArea</name>
    <message>
        <source>双击输入</source>
        <translation>Doppelklicken zum Eingeben</translation>
    </message>
</context>
<context>
    <name>CanvasToolBar</name>
    <message>
        <source>cut_Operate</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>cut_Layout</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>cut_fontSize</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>cut_Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>CanvasView</name>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Insert Direction</source>
        <translation>Einlegerichtung</translation>
    </message>
    <message>
        <source>缩小画板（%1 滚轮）</source>
        <translation>Verkleinern (%1 + Mausrad)</translation>
    </message>
    <message>
        <source>放大画板（%1 滚轮）</source>
        <translation>Vergrößern (%1 + Mausrad)</translation>
    </message>
    <message>
        <source>适应屏幕</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>cut_out</source>
        <translation>Freistellen</translation>
    </message>
    <message>
        <source>cut_tailor</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>cut_Auto</source>
        <translation>Automatisch freistellen</translation>
    </message>
    <message>
        <source>cut_Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>cut_EditPick</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>cut_Erase</source>
        <translation>Radieren</translation>
    </message>
    <message>
        <source>cut_Freestyle</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>2:3</source>
        <translation>2:3</translation>
    </message>
    <message>
        <source>3:2</source>
        <translation>3:2</translation>
    </message>
    <message>
        <source>3:4</source>
        <translation>3:4</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>cut_quickbackground</source>
        <translation>Entfernt den Hintergrund automatisch in einem Schritt</translation>
    </message>
    <message>
        <source>cut_area_remove</source>
        <translation>Auf einen Bereich klicken, um ihn zu entfernen</translation>
    </message>
    <message>
        <source>cut_area_delete</source>
        <translation>Über die zu löschenden Teile malen</translation>
    </message>
    <message>
        <source>cut_area_restore</source>
        <translation>Über die wiederherzustellenden Teile malen</translation>
    </message>
    <message>
        <source>cut_Erasersize</source>
        <translation>Pinselgröße</translation>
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
        <translation>Deckkraft</translation>
    </message>
</context>
<context>
    <name>ColorWorkbench</name>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Materialfarbe</translation>
    </message>
</context>
<context>
    <name>ConnectPrinterTipsView</name>
    <message>
        <source>cut_howtoconnect_title</source>
        <translation>So verbinden Sie einen Drucker</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide1</source>
        <translation>Stellen Sie sicher, dass der Drucker eingeschaltet und auf diesem Computer eingerichtet ist.</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide2</source>
        <translation>Verbinden Sie den Drucker und diesen Computer mit demselben WLAN.</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide3</source>
        <translation>Oder verbinden Sie den Drucker mit einem USB-Kabel mit diesem Computer.</translation>
    </message>
</context>
<context>
    <name>DeviceConnectionView</name>
    <message>
        <source>cut_HelpCentreNotAvailable</source>
        <translation>Das Hilfecenter ist in dieser Version noch nicht verfügbar</translation>
    </message>
    <message>
        <source>cut_NeedHelp</source>
        <translation>Brauchen Sie Hilfe? </translation>
    </message>
    <message>
        <source>cut_ContactUS</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>cut_noDeviceConnect</source>
        <translation>Maschine nicht gefunden?</translation>
    </message>
    <message>
        <source>cut_Research</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>cut_CurrentMachineDetails</source>
        <translation>Aktuelle Maschine</translation>
    </message>
    <message>
        <source>cut_CurrentMachineName</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>cut_CurrentMachineMac</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>cut_btFwVersion</source>
        <translation>Bluetooth-Modul</translation>
    </message>
    <message>
        <source>cut_CurrentMachineFirmwareVer</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>cut_CurrentMachineSN</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>cut_DisconnectMachine</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>cut_NoConnectedMachine</source>
        <translation>Keine Maschine verbunden</translation>
    </message>
    <message>
        <source>cut_SearchDevice</source>
        <translation>Nach Maschinen suchen</translation>
    </message>
    <message>
        <source>cut_ConnectByUSBOrBth</source>
        <translation>Per USB oder Bluetooth verbinden</translation>
    </message>
    <message>
        <source>cut_SearchingDevice</source>
        <translation>Suche nach Maschinen</translation>
    </message>
    <message>
        <source>cut_SearchFailed</source>
        <translation>Keine Maschine gefunden</translation>
    </message>
    <message>
        <source>cut_MakeSurePowerOn</source>
        <translation>Stellen Sie sicher, dass die Maschine eingeschaltet ist</translation>
    </message>
    <message>
        <source>cut_USBConnect</source>
        <translation>USB-Verbindung</translation>
    </message>
    <message>
        <source>cut_MakeSureConnectLine</source>
        <translation>Stellen Sie sicher, dass das USB-Kabel an beiden Enden eingesteckt ist</translation>
    </message>
    <message>
        <source>cut_BluetoothConnect</source>
        <translation>Bluetooth-Verbindung</translation>
    </message>
    <message>
        <source>cut_MakeSureTurnOnBth</source>
        <translation>Stellen Sie sicher, dass Bluetooth an der Maschine und an diesem Computer eingeschaltet ist</translation>
    </message>
    <message>
        <source>cut_MakeSureVeryClose</source>
        <translation>Halten Sie die Maschine nahe an diesem Computer</translation>
    </message>
    <message>
        <source>cut_DeviceMatch</source>
        <translation>Stellen Sie sicher, dass die Maschine zu diesem Programm passt und das System den Bluetooth-Zugriff erlaubt</translation>
    </message>
    <message>
        <source>cut_NotWorkAbove</source>
        <translation>Nichts davon hat geholfen?</translation>
    </message>
    <message>
        <source>cut_ConnectFailed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>cut_FoundDevices</source>
        <translation>Gefundene Maschinen</translation>
    </message>
    <message>
        <source>cut_BluetoothNotOpen</source>
        <translation>Bluetooth ist ausgeschaltet</translation>
    </message>
    <message>
        <source>cut_TurnOnBluetooth</source>
        <translation>Schalten Sie Bluetooth an diesem Computer ein und suchen Sie dann erneut</translation>
    </message>
    <message>
        <source>DeviceConnectionView</source>
        <translation>Maschine verbinden</translation>
    </message>
    <message>
        <source>cut_MachineNotAnswering</source>
        <translation>Die Maschine hat nicht als T6-, T7- oder T8-Maschine geantwortet. Stellen Sie sicher, dass es eine davon ist und sie eingeschaltet ist, oder wählen Sie eine andere Maschine: Erneut suchen listet die gefundenen Maschinen auf.</translation>
    </message>
</context>
<context>
    <name>DeviceStatusTipsView</name>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Maschine trennen</translation>
    </message>
    <message>
        <source>cut_machine_disconnection_confirm</source>
        <translation>Wenn Sie die Maschine trennen, wird der aktuelle Schneidevorgang beendet. Trennen?</translation>
    </message>
    <message>
        <source>cut_ConfirmDisconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>cut_ContinueToMake</source>
        <translation>Weiter schneiden</translation>
    </message>
    <message>
        <source>cut_connect_device</source>
        <translation>Die Verbindung zur Maschine wurde getrennt. Verbinden Sie sie erneut, um fortzufahren.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Erneut verbinden</translation>
    </message>
    <message>
        <source>cut_machine_incompatible</source>
        <translation>Maschine passt nicht</translation>
    </message>
    <message>
        <source>cut_newmachine_incompatible</source>
        <translation>Die gerade verbundene %1 passt nicht zum Material, das für %2 gewählt wurde. Verbinden Sie wieder die %2 oder fahren Sie mit der %1 fort und wählen Sie das Material erneut.</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>cut_Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>cut_ChangeDeviceMake</source>
        <translation>Wenn Sie eine andere Maschine verbinden, wird der aktuelle Schneidevorgang beendet. Maschine wechseln?</translation>
    </message>
    <message>
        <source>cut_ConfirmChange</source>
        <translation>Maschine wechseln</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>cut_newmachine_incompatible2</source>
        <translation>Die gerade verbundene %1 passt nicht zum Design, das für %2 vorbereitet wurde. Verbinden Sie wieder die %2 oder fahren Sie mit der %1 fort und bereiten Sie das Design erneut vor.</translation>
    </message>
    <message>
        <source>cut_not_reconnect</source>
        <translation>Mit dieser Maschine fortfahren</translation>
    </message>
    <message>
        <source>cut_exittutorial</source>
        <translation>Anleitung verlassen</translation>
    </message>
</context>
<context>
    <name>Dll_Dialog</name>
    <message>
        <source>最小化</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>EditorTabPage</name>
    <message>
        <source>模板</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>AI功能</source>
        <translation>KI-Werkzeuge</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>我的项目</source>
        <translation>Meine Projekte</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Anfertigen</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation>%1 ist in dieser Version nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>EditorView</name>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Datei öffnen...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>Bilder (*.png *.jpg *.bmp);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>新文件</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>new file</source>
        <translation>Neue Datei</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeView</name>
    <message>
        <source>cut_Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>cut_FoundFirmwareForce</source>
        <translation>Für Ihre Maschine ist ein erforderliches Firmware-Update verfügbar. Aktualisieren Sie jetzt, um sie weiter zu verwenden.</translation>
    </message>
    <message>
        <source>cut_FoundFirmwareOptional</source>
        <translation>Für Ihre Maschine ist eine neue Firmware verfügbar. Lassen Sie die Maschine während der Aktualisierung verbunden und eingeschaltet.</translation>
    </message>
    <message>
        <source>cut_LatestVersion</source>
        <translation>Neueste Version</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Später aktualisieren</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
</context>
<context>
    <name>FontFileService</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Netzwerkfehler. Überprüfen Sie Ihre Netzwerkeinstellungen.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Laden fehlgeschlagen. Bitte später erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>FontMaterialApi</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Netzwerkfehler. Überprüfen Sie Ihre Netzwerkeinstellungen.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Laden fehlgeschlagen. Bitte später erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>FoundPrinterView</name>
    <message>
        <source>cut_NotFoundPrinterTitle</source>
        <translation>Kein Drucker gefunden</translation>
    </message>
    <message>
        <source>cut_NotFoundPrinterDesc</source>
        <translation>Prüfen Sie, ob der Drucker eingeschaltet und verbunden ist, und suchen Sie dann erneut.</translation>
    </message>
    <message>
        <source>cut_searchAgain</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>cut_connectprinter_searching</source>
        <translation>Suche nach Druckern...</translation>
    </message>
</context>
<context>
    <name>ImageDetailItem</name>
    <message>
        <source>cut_AddToCanvas</source>
        <translation>Zur Arbeitsfläche hinzufügen</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ImageDetailWidget</name>
    <message>
        <source>cut_DeleteImage</source>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>cut_AddCanvas</source>
        <translation>Zur Arbeitsfläche hinzufügen</translation>
    </message>
    <message>
        <source>cut_CopyId</source>
        <translation>%1 kopiert</translation>
    </message>
</context>
<context>
    <name>ImageEditPageView</name>
    <message>
        <source>cut_ReplaceImage</source>
        <translation>Bild ersetzen</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>cut_ReplaceModifiedImage</source>
        <translation>Wenn Sie das Bild ersetzen, gehen Ihre Änderungen verloren. Ersetzen?</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>cut_EffectGenerating</source>
        <translation>Hintergrund wird entfernt…</translation>
    </message>
</context>
<context>
    <name>ImageFilterPageView</name>
    <message>
        <source>Sign in to see the pictures you keep in the cloud library.</source>
        <translation>Melden Sie sich an, um die Bilder in Ihrer Cloud-Bibliothek zu sehen.</translation>
    </message>
    <message>
        <source>No cloud service is set up, so the cloud library cannot be listed.</source>
        <translation>Es ist kein Cloud-Dienst eingerichtet, daher kann die Cloud-Bibliothek nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: %1</source>
        <translation>Die Cloud-Bibliothek konnte nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server&apos;s answer could not be read.</source>
        <translation>Die Cloud-Bibliothek konnte nicht angezeigt werden: Die Antwort des Servers war nicht lesbar.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server refused.</source>
        <translation>Die Cloud-Bibliothek konnte nicht angezeigt werden: Der Server hat die Anfrage abgelehnt.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server refused (%1).</source>
        <translation>Die Cloud-Bibliothek konnte nicht angezeigt werden: Der Server hat die Anfrage abgelehnt (%1).</translation>
    </message>
    <message>
        <source>cut_Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>cut_UploadedImages</source>
        <translation>Hochgeladene Bilder</translation>
    </message>
    <message>
        <source>cut_DataEmpty</source>
        <translation>Hier ist noch nichts</translation>
    </message>
    <message>
        <source>cut_AddError</source>
        <translation>Das Bild konnte nicht zur Arbeitsfläche hinzugefügt werden</translation>
    </message>
    <message>
        <source>cut_AddToCanvasSuccess</source>
        <translation>Zur Arbeitsfläche hinzugefügt</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>cut_DeleteUploadedTip</source>
        <translation>Dieses Bild aus der Bibliothek löschen?</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>cut_DeleteFailed</source>
        <translation>Das Bild konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>cut_filei_ssues</source>
        <translation>Die Datei konnte nicht gelesen werden. Bitte prüfen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>cut_Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>cut_DeleSuccess</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>cut_NetworkError</source>
        <translation>Netzwerkfehler, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>cut_Upload_failed</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ImageProcess</name>
    <message>
        <source>The picture file is damaged: part of the picture is missing.</source>
        <translation>Die Bilddatei ist beschädigt: Ein Teil des Bildes fehlt.</translation>
    </message>
    <message>
        <source>The automatic cut-out service is not set up.</source>
        <translation>Der Dienst für automatisches Freistellen ist nicht eingerichtet.</translation>
    </message>
    <message>
        <source>cut_LoadingImgFailed</source>
        <translation>Das Bild konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>cut_NetworkAbnormality</source>
        <translation>Netzwerkfehler, bitte prüfen Sie Ihre Verbindung</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Umwandlung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ItemWarnFrame</name>
    <message>
        <source>cut_ChangePage</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>cut_AutoAdjust</source>
        <translation>Automatisch anpassen</translation>
    </message>
</context>
<context>
    <name>KLCalibraWarningWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KLCanvasMgr</name>
    <message>
        <source>cut_ShapesWithoutCutType</source>
        <translation>Formen ohne Schnittart</translation>
    </message>
    <message>
        <source>cut_NothingToContinue</source>
        <translation>Es gibt noch kein Design zum Fortsetzen.</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Unbenannt*</translation>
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
        <translation>Sprache wird aktualisiert...</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>cut_NotDeal</source>
        <translation>Kann nicht verarbeitet werden</translation>
    </message>
    <message>
        <source>cut_ErrOperType</source>
        <translation>Diese Matte kann Folgendes nicht ausführen: %1</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Drucken und Schneiden</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Wellenschnitt</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforation</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Prägen</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Tiefprägen</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Gravieren</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Folientransfer</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Rillen</translation>
    </message>
    <message>
        <source>cut_print_mat_size</source>
        <translation>Das bedruckte Papier passt nicht auf diese Matte</translation>
    </message>
    <message>
        <source>cut_LengthExceeds</source>
        <translation>Das Design ist zu lang für diese Matte</translation>
    </message>
    <message>
        <source>cut_WidthExceeds</source>
        <translation>Das Design ist zu breit für diese Matte</translation>
    </message>
    <message>
        <source>cut_checkProject</source>
        <translation>Alle Elemente sind ausgeblendet oder Hilfslinien. Blenden Sie ein Element ein, um es anzufertigen.</translation>
    </message>
    <message>
        <source>cut_SizeLarge</source>
        <translation>Das Design ist größer als die Matte</translation>
    </message>
    <message>
        <source>cut_AdjustMaterial</source>
        <translation>Passen Sie das Design an den nutzbaren Bereich der Matte an: </translation>
    </message>
    <message>
        <source>cut_UnSupTypeTitle</source>
        <translation>Vorgänge, die diese Maschine nicht ausführen kann</translation>
    </message>
    <message>
        <source>cut_UnSupTypeTips</source>
        <translation>Diese Maschine kann einige Vorgänge des Designs nicht ausführen. Stattdessen mit einfachen Schnitten fortfahren?</translation>
    </message>
    <message>
        <source>cut_ContinueToMake</source>
        <translation>Weiter anfertigen</translation>
    </message>
    <message>
        <source>cut_UpgradeReconnect</source>
        <translation>Aktualisieren oder neu verbinden</translation>
    </message>
    <message>
        <source>上传短语失败，请重试</source>
        <translation>Hochladen der Phrase fehlgeschlagen, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>cut_ProjectSaveFailed</source>
        <translation>Das Projekt konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>项目上传失败，请重试</source>
        <translation>Hochladen des Projekts fehlgeschlagen, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>cut_NetworkAbnormality</source>
        <translation>Netzwerkfehler, bitte prüfen Sie Ihre Verbindung und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>短语上传成功</source>
        <translation>Phrase hochgeladen</translation>
    </message>
    <message>
        <source>项目上传成功</source>
        <translation>Projekt hochgeladen</translation>
    </message>
    <message>
        <source>短语上传失败，请重试</source>
        <translation>Hochladen der Phrase fehlgeschlagen, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>cut_ProjectSaveToCloud</source>
        <translation>Projekt in der Cloud gespeichert</translation>
    </message>
    <message>
        <source>cut_ProjectSaveToLocal</source>
        <translation>Projekt auf diesem Computer gespeichert</translation>
    </message>
    <message>
        <source>cut_ProjectPartlyRead</source>
        <translation>Ein Teil dieses Projekts ist beschädigt: %1 seiner %2 Elemente wurden geöffnet.</translation>
    </message>
    <message>
        <source>cut_ProjectUnreadable</source>
        <translation>Dieses Projekt kann nicht geöffnet werden: Seine Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>cut_ProjectUnreadableTitle</source>
        <translation>Projekt beschädigt</translation>
    </message>
    <message>
        <source>cut_ProjectOpenPreviousCopy</source>
        <translation>Die Datei dieses Projekts ist beschädigt und kann nicht geöffnet werden. Die Kopie vom vorherigen Speichern öffnen?</translation>
    </message>
    <message>
        <source>cut_OpenPreviousCopy</source>
        <translation>Ältere Kopie öffnen</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_SignInToSaveToCloud</source>
        <translation>Melden Sie sich an, um in der Cloud zu speichern, oder speichern Sie das Design auf diesem Computer.</translation>
    </message>
</context>
<context>
    <name>KLDeviceMgr</name>
    <message>
        <source>cut_DeviceConnected</source>
        <translation>Maschine verbunden</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnected</source>
        <translation>Maschine getrennt</translation>
    </message>
    <message>
        <source>cut_confirmmat_click</source>
        <translation>Klicken Sie auf [Weiter], wenn der zu schneidende Inhalt bestätigt ist.</translation>
    </message>
    <message>
        <source>cut_MachineAnswersAs</source>
        <translation>Die verbundene Maschine antwortet als %1, nicht als %2, und bleibt als %1 in Gebrauch. Um eine %2 zu nutzen, verbinden Sie stattdessen diese Maschine.</translation>
    </message>
    <message>
        <source>cut_MachineDidNotAnswer</source>
        <translation>Die Maschine am Kabel hat nicht als T6-, T7- oder T8-Maschine geantwortet und ist daher nicht verbunden. Um eine andere Maschine zu wählen, klicken Sie in der Titelleiste auf Maschine verbinden.</translation>
    </message>
</context>
<context>
    <name>KLDeviceSelection</name>
    <message>
        <source>cut_choose_machine</source>
        <translation>Wählen Sie Ihre Maschine</translation>
    </message>
    <message>
        <source>cut_enter_ferrow</source>
        <translation>Ferrow öffnen</translation>
    </message>
</context>
<context>
    <name>KLFontCard</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Kostenlos</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Schriftname</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>KLFontFilterWidget</name>
    <message>
        <source>cut_Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>cut_Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>cut_Stylize</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>cut_All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>cut_Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>cut_CommConfirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>KLFontWidget</name>
    <message>
        <source>cut_FavouritesNeedSignIn</source>
        <translation>Favoriten werden in Ihrem Konto gespeichert: Melden Sie sich an oder registrieren Sie sich, und markieren Sie die Schrift dann erneut.</translation>
    </message>
    <message>
        <source>cut_Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>cut_CommClose</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>cut_SearchFonts</source>
        <translation>Schrift suchen</translation>
    </message>
    <message>
        <source>cut_CommClear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>cut_CSearch</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>cut_All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>cut_Collect</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>cut_RecentUsed</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>cut_Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>cut_More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>cut_DataEmpty</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>cut_LoadingFailed</source>
        <translation>Laden fehlgeschlagen</translation>
    </message>
    <message>
        <source>cut_FontNetworkAbnormality</source>
        <translation>Netzwerkfehler, bitte </translation>
    </message>
    <message>
        <source>cut_FontLoadingFailed</source>
        <translation>Laden fehlgeschlagen. Bitte </translation>
    </message>
    <message>
        <source>cut_FontNetworkRefresh</source>
        <translation>aktualisieren</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>cut_FavoritesSuccess</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>cut_RemoveFavoritesSuccess</source>
        <translation>Aus Favoriten entfernt</translation>
    </message>
    <message>
        <source>cut_FavoritesFailed</source>
        <translation>Hinzufügen zu Favoriten fehlgeschlagen</translation>
    </message>
    <message>
        <source>cut_RemoveFavoritesFailed</source>
        <translation>Entfernen aus Favoriten fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>KLGlobalToolTip</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>KLLoadingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>KLMachineCalibration</name>
    <message>
        <source>cut_Calibrating</source>
        <translation>Wird kalibriert...</translation>
    </message>
    <message>
        <source>cut_Calibration_failed</source>
        <translation>Kalibrierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>cut_Calibrationsave</source>
        <translation>Die Kalibrierung für Drucken und Schneiden ist abgeschlossen. Die Einstellungen sind in der Maschine gespeichert.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_CheckMat</source>
        <translation>Wird erkannt...</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>cut_CutAfterPrintCal</source>
        <translation>Kalibrierung für Drucken und Schneiden</translation>
    </message>
    <message>
        <source>cut_CuttingToolCal</source>
        <translation>Klingenkalibrierung</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Maschine trennen</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_Insert_pen</source>
        <translation>Setzen Sie den Stift in die linke Klemme ein.</translation>
    </message>
    <message>
        <source>cut_KnifeBlade</source>
        <translation>Klinge</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Materialfehler</translation>
    </message>
    <message>
        <source>cut_Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>cut_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_Press</source>
        <translation>Drücken Sie die blinkende Taste an der Maschine, um fortzufahren.</translation>
    </message>
    <message>
        <source>cut_PressT7</source>
        <translation>Drücken Sie [Start/Pause] an der Maschine, um weiterzuschneiden.</translation>
    </message>
    <message>
        <source>cut_PresscontinueT7</source>
        <translation>Drücken Sie [Start/Pause] an der Maschine, um das Schneiden anzuhalten.</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Erneut verbinden</translation>
    </message>
    <message>
        <source>cut_Reposition</source>
        <translation>Klinge neu positionieren</translation>
    </message>
    <message>
        <source>cut_ReturnToProject</source>
        <translation>Zurück zum Projekt</translation>
    </message>
    <message>
        <source>cut_StartCal</source>
        <translation>Kalibrierung starten</translation>
    </message>
    <message>
        <source>cut_StartCal_T7</source>
        <translation>Drücken Sie die blinkende Taste [Start/Pause] an der Maschine.</translation>
    </message>
    <message>
        <source>cut_Stop</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>cut_best_line1</source>
        <translation>Sehen Sie sich die Schnittlinien an und wählen Sie die Nummer der Linie, die am besten geschnitten hat.</translation>
    </message>
    <message>
        <source>cut_best_line2</source>
        <translation>Beste Linie wählen</translation>
    </message>
    <message>
        <source>cut_blade_seterror</source>
        <translation>Falsches Werkzeug in der Maschine</translation>
    </message>
    <message>
        <source>cut_blade_seterror_guide</source>
        <translation>In der Maschine steckt ein anderes Werkzeug, als dieser Durchgang braucht. Setzen Sie wie gezeigt das Werkzeug „%1“ in den Werkzeughalter ein und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>cut_bladeobstacles</source>
        <translation>1. Drücken Sie [Laden/Entladen], um die Schneidematte zu entnehmen
2. Starten Sie die Maschine neu
Wenn das Problem weiter besteht, wenden Sie sich bitte an den Kundendienst.</translation>
    </message>
    <message>
        <source>cut_btnclick_start</source>
        <translation>Drücken Sie die blinkende Taste [Start] an der Maschine.</translation>
    </message>
    <message>
        <source>cut_calibration</source>
        <translation>Kalibrierung fortsetzen</translation>
    </message>
    <message>
        <source>cut_calibration_again</source>
        <translation>Erneut kalibrieren</translation>
    </message>
    <message>
        <source>cut_calibration_cropblade_done_guide</source>
        <translation>Die Klingenkalibrierung ist abgeschlossen. Die Einstellungen sind in der Maschine gespeichert.</translation>
    </message>
    <message>
        <source>cut_calibration_cropblade_enterresult</source>
        <translation>Kalibrierungsergebnis eingeben</translation>
    </message>
    <message>
        <source>cut_calibration_done</source>
        <translation>Kalibrierung abgeschlossen</translation>
    </message>
    <message>
        <source>cut_calibration_supported</source>
        <translation>Die Kalibrierung ist für %1 nicht verfügbar. Unterstützte Modelle: %2</translation>
    </message>
    <message>
        <source>cut_check_calibration_result</source>
        <translation>Prüfen Sie die Schnittlinien des Quadrats auf dem Blatt: Trifft der Schnitt das gedruckte Quadrat?</translation>
    </message>
    <message>
        <source>cut_check_if</source>
        <translation>Prüfen Sie, ob der Stift in der linken Klemme steckt und das Blatt an der oberen linken Ecke der Matte liegt, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>cut_clamp</source>
        <translation>Setzen Sie die Feinschnittklinge in die Klemme ein.</translation>
    </message>
    <message>
        <source>cut_click_next</source>
        <translation>Gedruckt. Wählen Sie Weiter, um fortzufahren.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_cutError</source>
        <translation>1. Drücken Sie [Laden/Entladen], um die Schneidematte zu entnehmen
2. Räumen Sie den Materialausgang frei
Wenn das Problem weiter besteht, wenden Sie sich bitte an den Kundendienst.</translation>
    </message>
    <message>
        <source>cut_cutError1</source>
        <translation>1. Drücken Sie die Taste [Laden/Entladen], um die Matte zu entladen
2. Legen Sie stattdessen die Matte %1 ein</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Schneidefehler erkannt</translation>
    </message>
    <message>
        <source>cut_cutting_aligned</source>
        <translation>Ja, der Schnitt ist genau ausgerichtet</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>cut_feedslot</source>
        <translation>Führen Sie die Matte in den manuellen Einzug ein.</translation>
    </message>
    <message>
        <source>cut_guide_title2</source>
        <translation>Vor dem Kalibrieren</translation>
    </message>
    <message>
        <source>cut_guide_title3</source>
        <translation>Schneidematte einlegen</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>in</translation>
    </message>
    <message>
        <source>cut_machine_disconnected</source>
        <translation>Verbinden Sie eine Maschine, um fortzufahren.</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>Länge der Schneidematte passt nicht</translation>
    </message>
    <message>
        <source>cut_mat_intact_dir</source>
        <translation>Prüfen Sie, ob die Matte unbeschädigt ist und richtig herum eingelegt wird, und laden Sie sie dann erneut.</translation>
    </message>
    <message>
        <source>cut_material_error_card</source>
        <translation>Die Kalibrierung ist nicht abgeschlossen. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>cut_needed</source>
        <translation>Nein, es muss angepasst werden</translation>
    </message>
    <message>
        <source>cut_not_detected</source>
        <translation>Marken nicht gefunden</translation>
    </message>
    <message>
        <source>cut_not_exit</source>
        <translation>Beenden Sie das Programm während der Kalibrierung nicht.</translation>
    </message>
    <message>
        <source>cut_not_supported</source>
        <translation>Kalibrierung ist nicht verfügbar</translation>
    </message>
    <message>
        <source>cut_place_A4</source>
        <translation>Legen Sie ein leeres A4-Blatt an die obere linke Ecke der Matte.</translation>
    </message>
    <message>
        <source>cut_press_load</source>
        <translation>Drücken Sie die Taste [Laden/Entladen].</translation>
    </message>
    <message>
        <source>cut_press_load2</source>
        <translation>Die Maschine konnte die Marken des Blatts nicht finden. Prüfen Sie, ob das gedruckte Blatt an der oberen linken Ecke der Matte liegt, und laden Sie die Matte dann erneut.</translation>
    </message>
    <message>
        <source>cut_pressbtn_pause</source>
        <translation>Drücken Sie die Pausetaste an der Maschine, um anzuhalten.</translation>
    </message>
    <message>
        <source>cut_printDesc</source>
        <translation>Legen Sie Letter- oder A4-Papier in Ihren Drucker ein und wählen Sie dann An Drucker senden.</translation>
    </message>
    <message>
        <source>cut_print_calibration</source>
        <translation>Kalibrierblatt drucken</translation>
    </message>
    <message>
        <source>cut_print_send</source>
        <translation>Wählen Sie An Drucker senden, um das Kalibrierblatt zu drucken.</translation>
    </message>
    <message>
        <source>cut_printed_calibration</source>
        <translation>Ich habe das Blatt gedruckt</translation>
    </message>
    <message>
        <source>cut_radius_out_of_range</source>
        <translation>Der korrigierte Klingenversatz liegt außerhalb dessen, was die Maschine annimmt. Die Maschine behält ihren aktuellen Wert; kalibrieren Sie erneut.</translation>
    </message>
    <message>
        <source>cut_right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>cut_selectBestLetter</source>
        <translation>Buchstaben der besten Linie wählen</translation>
    </message>
    <message>
        <source>cut_send</source>
        <translation>An Drucker senden</translation>
    </message>
    <message>
        <source>cut_setblader1</source>
        <translation>Setzen Sie die Schneideklinge in die rechte Klemme ein.</translation>
    </message>
    <message>
        <source>cut_setblader2</source>
        <translation>Legen Sie das gedruckte A4-Kalibrierblatt an die obere linke Ecke der Matte.</translation>
    </message>
    <message>
        <source>cut_top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>cut_unrecognized</source>
        <translation>Bitte prüfen Sie, ob eine Klinge in der rechten Klemme steckt.
Wenn ja, können Sie die blinkende Taste [Start] drücken, um weiterzuschneiden, da die nicht erkannte Klinge das Schneiden nicht beeinträchtigt.</translation>
    </message>
    <message>
        <source>cut_unrecognized_title</source>
        <translation>Klinge nicht erkannt</translation>
    </message>
    <message>
        <source>cut_upperleft_calibration_table</source>
        <translation>Legen Sie das gedruckte Kalibrierblatt an die obere linke Ecke der Matte.</translation>
    </message>
    <message>
        <source>cut_markScanUnusable</source>
        <translation>Die Maschine konnte die Marken des gedruckten Blatts nicht lesen, daher wurde nichts geschnitten. Prüfen Sie, ob das Blatt flach auf der Matte liegt und die Marken frei sind, und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>cut_markOffsetOutOfRange</source>
        <translation>Der Markenversatz der Maschine und die gewählten Linien ergeben einen Wert, den die Maschine nicht annehmen kann, daher wurde nichts gesendet. Prüfen Sie die gewählte Zahl und den Buchstaben oder drucken Sie das Blatt und starten Sie erneut.</translation>
    </message>
</context>
<context>
    <name>KLMainFrame</name>
    <message>
        <source>cut_LatestVer</source>
        <translation>Ihre Maschine hat bereits die neueste Firmware</translation>
    </message>
    <message>
        <source>cut_FirmwareCheckFailed</source>
        <translation>Es konnte nicht nach neuer Firmware gesucht werden. Bitte später erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>KLMainWindow</name>
    <message>
        <source>cut_Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>cut_TabsLockedInGuide</source>
        <translation>Schließen Sie zuerst die Anleitung ab, um diese Tabs zu verwenden</translation>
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
        <translation>Anfertigen</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Unbenannt*</translation>
    </message>
    <message>
        <source>cut_Manual</source>
        <translation>Maschinenhandbuch</translation>
    </message>
    <message>
        <source>cut_AllCompleted</source>
        <translation>Alles erledigt</translation>
    </message>
    <message>
        <source>cut_SignInNotAvailable</source>
        <translation>Die Anmeldung ist in dieser Version noch nicht verfügbar</translation>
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
        <translation>Anfertigen</translation>
    </message>
</context>
<context>
    <name>KLPicThumbnail</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>KLSaveDialog</name>
    <message>
        <source>cut_CommClose</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>cut_EnterProjectName</source>
        <translation>Projektnamen eingeben</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>cut_ProjectName</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>cut_SaveLocation</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>cut_Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>cut_Local</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_CommConfirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Unbenannt*</translation>
    </message>
</context>
<context>
    <name>KLSaveTipDialog</name>
    <message>
        <source>cut_CommClose</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_CommPrompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>cut_ReplaceOldSameProject</source>
        <translation>Ein Projekt mit diesem Namen existiert bereits. Ersetzen oder eine Kopie speichern?</translation>
    </message>
    <message>
        <source>cut_CreateCopy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>cut_Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>cut_SaveFailedMsg</source>
        <translation>Das Projekt konnte nicht gespeichert werden. Erneut speichern oder ohne Speichern schließen?</translation>
    </message>
    <message>
        <source>cut_SaveAgain</source>
        <translation>Erneut speichern</translation>
    </message>
    <message>
        <source>cut_ContinueToClose</source>
        <translation>Trotzdem schließen</translation>
    </message>
</context>
<context>
    <name>KLSetting</name>
    <message>
        <source>cut_Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>cut_chooseimage</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpeg *.jpg *.jpe)</source>
        <translation>Bilder (*.png *.jpeg *.jpg *.jpe)</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Speichern fehlgeschlagen. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>cut_VisitorMaterialsMoved</source>
        <translation>%1 (für die %2) in Ihr Konto verschoben. Melden Sie sich an, um sie dort zu finden.</translation>
    </message>
    <message>
        <source>cut_SaveAnswerUnclear</source>
        <translation>Auf diesem Computer gespeichert. Die Antwort des Dienstes konnte nicht gelesen werden, daher enthält Ihr Konto dieses Material vielleicht schon: Sehen Sie in der Liste nach, bevor Sie es erneut speichern.</translation>
    </message>
</context>
<context>
    <name>KLSettingsHost</name>
    <message>
        <source>cut_onMatGeneral</source>
        <translation>Standardmatte</translation>
    </message>
    <message>
        <source>cut_long</source>
        <translation>Lange Matte</translation>
    </message>
    <message>
        <source>cut_short</source>
        <translation>Kurze Matte</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>in</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Switch to the label editor</source>
        <translation>Zum Etiketteneditor wechseln</translation>
    </message>
    <message>
        <source>The N8 label machine works in the label editor: the program restarts in it, and the open design closes.</source>
        <translation>Die N8-Etikettenmaschine arbeitet im Etiketteneditor: Das Programm startet darin neu, und der offene Entwurf wird geschlossen.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KLUserInfoViewMgr</name>
    <message>
        <source>cut_SignOutNotKept</source>
        <translation>Sie sind abgemeldet, aber Ihre gespeicherte Anmeldung konnte nicht von diesem Computer entfernt werden: Ihre Datei oder ihr Ordner ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>cut_HelpCentreNotAvailable</source>
        <translation>Das Hilfecenter ist nicht verfügbar</translation>
    </message>
    <message>
        <source>cut_calibration_supported</source>
        <translation>%1 unterstützt diese Kalibrierung nicht. Unterstützte Modelle: %2</translation>
    </message>
    <message>
        <source>cut_not_supported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Erneut verbinden</translation>
    </message>
    <message>
        <source>cut_LatestVer</source>
        <translation>Ihre Firmware ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>cut_FirmwareCheckFailed</source>
        <translation>Es konnte nicht nach neuer Firmware gesucht werden. Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>cut_chooseimage</source>
        <translation>Bilder auswählen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>cut_NoUpdateService</source>
        <translation>Es ist kein Update-Dienst eingerichtet, daher wurde nicht nach Updates gesucht.</translation>
    </message>
    <message>
        <source>cut_UpdateServiceNotSecure</source>
        <translation>Die Adresse des Update-Dienstes ist nicht sicher (https), daher wurde nicht nach Updates gesucht.</translation>
    </message>
    <message>
        <source>cut_UpdateCheckFailed</source>
        <translation>Die Suche nach Updates hat keine Antwort erhalten. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>cut_NewVersionNoDownload</source>
        <translation>Version %1 ist erschienen, kann aber nicht von hier heruntergeladen werden. Laden Sie sie von der offiziellen Website herunter.</translation>
    </message>
</context>
<context>
    <name>CutLayerWarnWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MakePieProgressBar</name>
    <message>
        <source>cut_Completed</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>cut_Unload</source>
        <translation>Entladen</translation>
    </message>
    <message>
        <source>cut_Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>cut_Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>MakeCustomMaterItem</name>
    <message>
        <source>cut_Brush</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Standardklinge</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
</context>
<context>
    <name>MakeCustomMaterWidget</name>
    <message>
        <source>cut_MachineConnection</source>
        <translation>Verbundene Maschine:</translation>
    </message>
    <message>
        <source>cut_CustomMaterials</source>
        <translation>Eigene Materialien</translation>
    </message>
    <message>
        <source>cut_AddNewMater</source>
        <translation>Material hinzufügen</translation>
    </message>
    <message>
        <source>cut_MaterName</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>cut_CuttingPressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>cut_MultipleCuts</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>cut_ToolType</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>cut_NewMater</source>
        <translation>Neues Material</translation>
    </message>
    <message>
        <source>cut_DefineTheMaterialName</source>
        <translation>Material benennen</translation>
    </message>
    <message>
        <source>cut_EnterMaterialName</source>
        <translation>Materialname</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>cut_CustomMater</source>
        <translation>Eigenes</translation>
    </message>
    <message>
        <source>cut_NamingDuplicates</source>
        <translation>Ein Material mit diesem Namen existiert bereits</translation>
    </message>
</context>
<context>
    <name>MakeAllMaterSet</name>
    <message>
        <source>cut_AllMater</source>
        <translation>Alle Materialien</translation>
    </message>
    <message>
        <source>cut_Bookmarked</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>cut_Compatible</source>
        <translation>Kompatibel</translation>
    </message>
    <message>
        <source>cut_Search</source>
        <translation>Suchbegriffe</translation>
    </message>
    <message>
        <source>cut_SearchContent</source>
        <translation>Suchinhalt</translation>
    </message>
    <message>
        <source>cut_MaterSet</source>
        <translation>Materialeinstellungen</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>cut_CustomMater</source>
        <translation>Eigene Materialien</translation>
    </message>
    <message>
        <source>cut_ThereAreCurrentlyNoCollection</source>
        <translation>In Ihren Favoriten sind noch keine Materialien. Fügen Sie Materialien zu den Favoriten hinzu, um sie dort zu finden.</translation>
    </message>
    <message>
        <source>cut_ThisMaterialIsNotCompatible</source>
        <translation>Material nicht kompatibel</translation>
    </message>
    <message>
        <source>cut_YouCanCollectUpTo10Materials</source>
        <translation>Sie können höchstens 10 Materialien zu den Favoriten hinzufügen.</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Stift</translation>
    </message>
</context>
<context>
    <name>MakeExecItem</name>
    <message>
        <source>cut_Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Größe: </translation>
    </message>
    <message>
        <source>Step: Select a printer, print the image, and then cut it</source>
        <translation>Schritt: Drucker wählen, Bild drucken und dann schneiden</translation>
    </message>
    <message>
        <source>Send to print</source>
        <translation>An Drucker senden</translation>
    </message>
    <message>
        <source>I have printed</source>
        <translation>Ich habe gedruckt</translation>
    </message>
    <message>
        <source>cut_MaterSet</source>
        <translation>Materialeinstellungen</translation>
    </message>
    <message>
        <source>cut_Bookmarked</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Beliebt</translation>
    </message>
    <message>
        <source>cut_AllMater</source>
        <translation>Alle Materialien</translation>
    </message>
    <message>
        <source>Pressure Value</source>
        <translation>Druckwert</translation>
    </message>
    <message>
        <source>Loading tools and materials</source>
        <translation>Werkzeuge und Materialien werden geladen</translation>
    </message>
    <message>
        <source>Edit Tool</source>
        <translation>Werkzeug bearbeiten</translation>
    </message>
    <message>
        <source>Loading fine cutting heads in the clamp</source>
        <translation>Feinschnittklinge in die Klemme einsetzen</translation>
    </message>
    <message>
        <source>Adding materials to the machine</source>
        <translation>Material in die Maschine einlegen</translation>
    </message>
    <message>
        <source>Prepared: Fine blade</source>
        <translation>Vorbereitet: Feinschnittklinge</translation>
    </message>
    <message>
        <source>Press the start button</source>
        <translation>Drücken Sie die Starttaste</translation>
    </message>
    <message>
        <source>Automatically set the cutting speed by pressing the flashing start button</source>
        <translation>Drücken Sie die blinkende Starttaste, um die Schneidegeschwindigkeit automatisch einzustellen</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>in</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>Load </source>
        <translation>Legen Sie den Stift (</translation>
    </message>
    <message>
        <source> brush in folder</source>
        <translation>) in den Halter ein</translation>
    </message>
    <message>
        <source>cut_ThereAreCurrentlyNoCollection</source>
        <translation>In Ihren Favoriten sind noch keine Materialien. Fügen Sie Materialien zu den Favoriten hinzu, um sie dort zu finden.</translation>
    </message>
    <message>
        <source>Material set to: </source>
        <translation>Material eingestellt auf: </translation>
    </message>
</context>
<context>
    <name>KLStartupPage</name>
    <message>
        <source>cut_Checkingupdate</source>
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <source>Ferrow</source>
        <translation>Ferrow</translation>
    </message>
</context>
<context>
    <name>KLSwitchLangView</name>
    <message>
        <source>cut_ChangeLanguagePrompt</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>cut_ChangeLanguageContent</source>
        <translation>Die neue Sprache wird nach einem Neustart von Ferrow wirksam.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>cut_SwitchLanguageRestart</source>
        <translation>Jetzt neu starten</translation>
    </message>
</context>
<context>
    <name>KLT6PrintView</name>
    <message>
        <source>cut_Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>cut_TagAdded</source>
        <translation>Passermarken hinzugefügt</translation>
    </message>
    <message>
        <source>cut_TagAddedDesc</source>
        <translation>Die Seite wird mit Passermarken gedruckt; die Maschine erfasst sie vor dem Schneiden.</translation>
    </message>
    <message>
        <source>cut_ConnectPrinter</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>打印尺寸</source>
        <translation>Druckgröße</translation>
    </message>
    <message>
        <source>cut_Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>cut_PrintCheck</source>
        <translation>Druck prüfen</translation>
    </message>
    <message>
        <source>cut_PrintCheckDesc</source>
        <translation>Stellen Sie sicher, dass die Passermarken klar und vollständig gedruckt sind.</translation>
    </message>
    <message>
        <source>cut_Reprint</source>
        <translation>Erneut drucken</translation>
    </message>
    <message>
        <source>cut_Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>cut_SelectPrinter</source>
        <translation>Drucker auswählen</translation>
    </message>
    <message>
        <source>cut_PrintCheckDescT6</source>
        <translation>Stellen Sie sicher, dass die Passermarken klar gedruckt sind, und legen Sie das Blatt dann auf die Matte.</translation>
    </message>
    <message>
        <source>cut_PrintCheckDescT7</source>
        <translation>Stellen Sie sicher, dass die Passermarken klar gedruckt sind, und legen Sie das Blatt dann in die Maschine ein.</translation>
    </message>
    <message>
        <source>cut_printedDesc3</source>
        <translation>Gedrucktes Blatt prüfen</translation>
    </message>
    <message>
        <source>cut_printedDesc1</source>
        <translation>Richten Sie beim Einlegen die gedruckte Mittellinie an der Mitte der Maschine aus.</translation>
    </message>
    <message>
        <source>cut_printedDesc2</source>
        <translation>Legen Sie das gedruckte Blatt gerade und mit den Marken voran in die Maschine ein.</translation>
    </message>
    <message>
        <source>cut_printedTips</source>
        <translation>Die Seite wird mit Passermarken und einer Mittellinie zum Einlegen gedruckt.</translation>
    </message>
    <message>
        <source>cut_printedTips1</source>
        <translation>Die Seite wird mit Passermarken gedruckt; die Maschine erfasst sie vor dem Schneiden.</translation>
    </message>
    <message>
        <source>cut_Printing</source>
        <translation>Wird gedruckt</translation>
    </message>
</context>
<context>
    <name>KLToolTipWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>KLWarningWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLBeginner</name>
    <message>
        <source>cut_viewtutorials_entrance</source>
        <translation>Die Anleitungen finden Sie hier, wann immer Sie sie brauchen</translation>
    </message>
    <message>
        <source>cut_finishdesign_clickmake</source>
        <translation>Design fertig? Klicken Sie auf Anfertigen</translation>
    </message>
    <message>
        <source>cut_SelectPlate_guide</source>
        <translation>Wählen Sie die Matte, die Sie verwenden</translation>
    </message>
    <message>
        <source>cut_clikeconfirm_nextstep</source>
        <translation>Klicken Sie auf Bestätigen, um fortzufahren</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLBubbleWidget</name>
    <message>
        <source>cut_Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLFontCard</name>
    <message>
        <source>cut_CFree</source>
        <translation>Kostenlos</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLLineEditInputName</name>
    <message>
        <source>cut_CommClear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>cut_CProjectNameLimit</source>
        <translation>Der Name darf höchstens %1 Zeichen lang sein</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLLineEditSearch</name>
    <message>
        <source>cut_CommClear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>cut_CSearch</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLMaskWidgetBase</name>
    <message>
        <source>cut_skip</source>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLToast</name>
    <message>
        <source>check</source>
        <translation>Ansehen</translation>
    </message>
</context>
<context>
    <name>LayerCtrlFrame</name>
    <message>
        <source>cut_ViewTutorial</source>
        <translation>Anleitung ansehen</translation>
    </message>
    <message>
        <source>cut_ViewTutorials</source>
        <translation>Anleitungen</translation>
    </message>
    <message>
        <source>cut_layer</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>cut_colorSync</source>
        <translation>Farbabgleich</translation>
    </message>
    <message>
        <source>cut_LongPressAndDrag</source>
        <translation>Ein Element gedrückt halten und in eine andere Farbe ziehen</translation>
    </message>
    <message>
        <source>cut_DeleteImage</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>cut_DeleteLayerFromCanvas</source>
        <translation>Die ausgewählten Ebenen von der Arbeitsfläche löschen</translation>
    </message>
    <message>
        <source>cut_GroupLayers</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>cut_MergeMultipleLayers</source>
        <translation>Die ausgewählten Ebenen zu einer gruppieren</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>cut_UngroupLayerMultipleLayers</source>
        <translation>Die Gruppe in ihre Ebenen aufteilen</translation>
    </message>
    <message>
        <source>cut_CopyAndPaste</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>cut_CopyLayerToCanvas</source>
        <translation>Die ausgewählten Ebenen auf der Arbeitsfläche duplizieren</translation>
    </message>
    <message>
        <source>cut_Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>cut_UndoPrevious</source>
        <translation>Den letzten Schritt rückgängig machen</translation>
    </message>
    <message>
        <source>cut_Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>cut_RedoUndone</source>
        <translation>Den rückgängig gemachten Schritt wiederholen</translation>
    </message>
    <message>
        <source>cut_slice</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>cut_PlaceholderSlice</source>
        <translation>Die ausgewählten Formen dort zerschneiden, wo sie sich überlappen</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>cut_PlaceholderMerge</source>
        <translation>Die ausgewählten Formen zu einer Kontur zusammenfassen</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>cut_PlaceholderAttach</source>
        <translation>Die ausgewählten Ebenen gemeinsam an ihrer Stelle auf der Matte halten</translation>
    </message>
    <message>
        <source>cut_flat</source>
        <translation>Reduzieren</translation>
    </message>
    <message>
        <source>cut_PlaceholderFlatten</source>
        <translation>Die ausgewählten Ebenen als ein Bild drucken und seine Kontur schneiden</translation>
    </message>
    <message>
        <source>cut_Separate</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>cut_unFlatten</source>
        <translation>Reduzierung aufheben</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Drucken und Schneiden</translation>
    </message>
    <message>
        <source>cut_weld</source>
        <translation>Verschweißen</translation>
    </message>
    <message>
        <source>cut_weld_explain</source>
        <translation>Die ausgewählten Formen zu einer Kontur verbinden; wo sie sich überlappen, fallen die inneren Linien weg</translation>
    </message>
    <message>
        <source>cut_unify</source>
        <translation>Vereinigen</translation>
    </message>
    <message>
        <source>cut_unify_explain</source>
        <translation>Die ausgewählten Formen zu einer Form machen, die jede Kontur behält</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>cut_subtract_explain</source>
        <translation>Die oberen Formen aus der untersten herausschneiden</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Schnittmenge</translation>
    </message>
    <message>
        <source>cut_intersect_explain</source>
        <translation>Nur den Teil behalten, in dem sich die ausgewählten Formen überlappen</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Ausschließen</translation>
    </message>
    <message>
        <source>cut_differenceSet_explain</source>
        <translation>Nur die Teile behalten, in denen sich die ausgewählten Formen nicht überlappen</translation>
    </message>
    <message>
        <source>cut_UndoDifferrnce</source>
        <translation>Ausschließen rückgängig machen</translation>
    </message>
    <message>
        <source>cut_UndoMerge</source>
        <translation>Zusammenführen rückgängig machen</translation>
    </message>
    <message>
        <source>cut_mergeLayers</source>
        <translation>Ebenen zusammenführen</translation>
    </message>
    <message>
        <source>cut_UndoUnification</source>
        <translation>Vereinigen rückgängig machen</translation>
    </message>
    <message>
        <source>cut_UndoSub</source>
        <translation>Subtrahieren rückgängig machen</translation>
    </message>
    <message>
        <source>cut_UndoIntersect</source>
        <translation>Schnittmenge rückgängig machen</translation>
    </message>
    <message>
        <source>cut_UndoMultiple</source>
        <translation>Zusammenführen rückgängig machen</translation>
    </message>
</context>
<context>
    <name>LayerCtrlFrameItem</name>
    <message>
        <source>cut_Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>cut_Unhide</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>cut_Drop</source>
        <translation>In eine andere Farbe ziehen</translation>
    </message>
    <message>
        <source>cut_Reeor</source>
        <translation>Diese Ebene kann so nicht angefertigt werden</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Drucken und Schneiden</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Wellenschnitt</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforation</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Tiefprägen</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Gravieren</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Prägen</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Folientransfer</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Rillen</translation>
    </message>
    <message>
        <source>cut_NoSupported</source>
        <translation> kann diese Ebene nicht ausführen</translation>
    </message>
    <message>
        <source>cut_And</source>
        <translation> kann Folgendes nicht ausführen: </translation>
    </message>
    <message>
        <source>cut_NotMatch</source>
        <translation>. Wählen Sie für diese Ebene eine andere Schnittart.</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>in</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_AdjustMaterial</source>
        <translation>Die Ebene ist größer als ihre Matte oder ihr Druckbereich. Sie darf höchstens %1 groß sein.</translation>
    </message>
    <message>
        <source>cut_SizeLarge</source>
        <translation>Die Ebene ist zu groß</translation>
    </message>
</context>
<context>
    <name>LeftExpandPanel</name>
    <message>
        <source>推荐模版</source>
        <translation>Empfohlene Vorlagen</translation>
    </message>
    <message>
        <source>面板</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>「%1」内容区</source>
        <translation>Inhalt von %1</translation>
    </message>
    <message>
        <source>This panel&apos;s content is not available in this version.</source>
        <translation>Der Inhalt dieses Bereichs ist in dieser Version nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Switch to the cutting mode</source>
        <translation>Zum Schneidemodus wechseln</translation>
    </message>
    <message>
        <source>画布</source>
        <translation>Arbeitsfläche</translation>
    </message>
    <message>
        <source>Switching to %1 restarts the program in its cutting mode. The label editor closes with its %2 open tabs, and their labels are lost: this version cannot save labels.</source>
        <translation>Wenn Sie zu %1 wechseln, startet das Programm im Schneidemodus neu. Der Etiketteneditor wird mit seinen %2 offenen Tabs geschlossen, und deren Etiketten gehen verloren: Diese Version kann keine Etiketten speichern.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Close the label editor</source>
        <translation>Etiketteneditor schließen</translation>
    </message>
    <message>
        <source>The label editor closes, and the labels of its open tabs are lost: this version cannot save labels.</source>
        <translation>Der Etiketteneditor wird geschlossen, und die Etiketten seiner offenen Tabs gehen verloren: Diese Version kann keine Etiketten speichern.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QuestionPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MakeEditPlateWidget</name>
    <message>
        <source>cut_EditMat</source>
        <translation>Matte bearbeiten</translation>
    </message>
    <message>
        <source>cut_EditMaterial</source>
        <translation>Verschieben und drehen Sie die Objekte auf dieser Matte.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>MakeHideElementListFrame</name>
    <message>
        <source>cut_HideMaterial</source>
        <translation>Ausgeblendete Objekte</translation>
    </message>
    <message>
        <source>cut_SelectHideMaterial</source>
        <translation>Wählen Sie die Objekte, die wieder auf der Matte erscheinen sollen.</translation>
    </message>
    <message>
        <source>cut_Unhide</source>
        <translation>Einblenden</translation>
    </message>
</context>
<context>
    <name>MakeMirrorTipFrame</name>
    <message>
        <source>cut_OpenMirror</source>
        <translation>Schneiden Sie Aufbügel- oder anderes seitenverkehrtes Material? Schalten Sie für diese Matte Spiegeln ein.</translation>
    </message>
</context>
<context>
    <name>MakePageWindow</name>
    <message>
        <source>cut_CutDataRefused</source>
        <translation>Einige Formen auf dieser Matte ließen sich nicht in Schneidedaten umwandeln, daher wird nichts von dieser Matte an die Maschine gesendet. Gehen Sie zurück zur Arbeitsfläche, prüfen Sie die Formen (ihre Größe und Lage) und drücken Sie erneut auf Anfertigen.</translation>
    </message>
    <message>
        <source>cut_CutDataRefusedTitle</source>
        <translation>Die Matte kann nicht geschnitten werden</translation>
    </message>
    <message>
        <source>cut_NothingToCutTitle</source>
        <translation>Nichts zu schneiden</translation>
    </message>
    <message>
        <source>cut_NothingToCut</source>
        <translation>Keine Form auf dieser Matte hat einen Vorgang, den die Maschine ausführt: Formen ohne Schnittart werden nicht angefertigt. Gehen Sie zurück zur Arbeitsfläche, geben Sie ihnen eine Schnittart (Schneiden, Stift, ...) und drücken Sie erneut auf Anfertigen.</translation>
    </message>
    <message>
        <source>cut_PressCalibrationNotYet</source>
        <translation>Die Kalibrierung des Klingendrucks ist in dieser Version noch nicht verfügbar. Wählen Sie Kalibrierung überspringen, um jetzt zu schneiden.</translation>
    </message>
    <message>
        <source>cut_MatCount</source>
        <translation>Anzahl der Matten</translation>
    </message>
    <message>
        <source>cut_NumberOfMake</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>cut_mat_Pad_settings</source>
        <translation>Matteneinstellungen</translation>
    </message>
    <message>
        <source>cut_Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message>
        <source>cut_Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>cut_confirmmat_click</source>
        <translation>Prüfen Sie die Matten und klicken Sie dann auf Weiter</translation>
    </message>
    <message>
        <source>cut_ConfirmAction</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>cut_UndoOperation</source>
        <translation>Die Änderungen an den Matten (gespiegelte Matten, ausgeblendete, verschobene oder bearbeitete Elemente) gehen verloren. Fortfahren?</translation>
    </message>
    <message>
        <source>cut_acknowledge</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Keine Maschine verbunden</translation>
    </message>
    <message>
        <source>cut_machine_disconnected</source>
        <translation>Verbinden Sie eine Maschine, um fortzufahren.</translation>
    </message>
    <message>
        <source>cut_NewBeginTip_DeviceDisconnect</source>
        <translation>Die Anleitung geht weiter, sobald eine Maschine verbunden ist.</translation>
    </message>
    <message>
        <source>cut_UpgradeReconnect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>cut_exittutorial</source>
        <translation>Anleitung verlassen</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_FinePointBlade</source>
        <translation>Feinschnittklinge</translation>
    </message>
    <message>
        <source>cut_DeepPointBlade</source>
        <translation>Tiefschnittklinge</translation>
    </message>
    <message>
        <source>cut_KnifeBlade</source>
        <translation>Klinge</translation>
    </message>
    <message>
        <source>cut_RotaryBlade</source>
        <translation>Rollklinge</translation>
    </message>
    <message>
        <source>cut_WavyBlade</source>
        <translation>Wellenklinge</translation>
    </message>
    <message>
        <source>cut_PerforationBlade</source>
        <translation>Perforationsklinge</translation>
    </message>
    <message>
        <source>cut_SingleScoringWheel</source>
        <translation>Einfaches Rillrad</translation>
    </message>
    <message>
        <source>cut_DoubleScoringWheel</source>
        <translation>Doppeltes Rillrad</translation>
    </message>
    <message>
        <source>cut_EngraveTool</source>
        <translation>Gravurwerkzeug</translation>
    </message>
    <message>
        <source>cut_DebossTool</source>
        <translation>Tiefprägewerkzeug</translation>
    </message>
    <message>
        <source>cut_blade_seterror</source>
        <translation>Falsches Werkzeug in der Maschine</translation>
    </message>
    <message>
        <source>cut_blade_seterror_guide</source>
        <translation>In der Maschine steckt ein anderes Werkzeug, als dieser Durchgang braucht. Setzen Sie wie gezeigt das Werkzeug „%1“ in den Werkzeughalter ein und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>2</source>
        <translation>Die Maschine hat gewechselt: Das Design wird für sie neu angefertigt.</translation>
    </message>
    <message>
        <source>cut_machine_notcompatible</source>
        <translation>Diese Maschine kann das Design nicht anfertigen</translation>
    </message>
    <message>
        <source>cut_machine_notcompatible_explain</source>
        <translation>Das Design verwendet ein Werkzeug, das diese Maschine nicht aufnimmt. Verbinden Sie eine Maschine, die es anfertigt, oder ändern Sie die Werkzeuge im Design.</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>in</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>Länge der Schneidematte passt nicht</translation>
    </message>
    <message>
        <source>cut_cutError1</source>
        <translation>1. Drücken Sie die Taste [Laden/Entladen], um die Matte zu entladen
2. Legen Sie stattdessen die Matte %1 ein</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>cut_CheckMat</source>
        <translation>Wird erkannt...</translation>
    </message>
    <message>
        <source>cut_unrecognized_title</source>
        <translation>Klinge nicht erkannt</translation>
    </message>
    <message>
        <source>cut_unrecognized</source>
        <translation>Bitte prüfen Sie, ob eine Klinge in der rechten Klemme steckt.
Wenn ja, können Sie die blinkende Taste [Start] drücken, um weiterzuschneiden, da die nicht erkannte Klinge das Schneiden nicht beeinträchtigt.</translation>
    </message>
    <message>
        <source>cut_Reposition</source>
        <translation>Klinge neu positionieren</translation>
    </message>
    <message>
        <source>cut_Presscontinue</source>
        <translation>Drücken Sie [Start], um fortzufahren</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Schneidefehler erkannt</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>X-Achsen-Motorfehler</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Y-Achsen-Motorfehler</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Materialfehler</translation>
    </message>
    <message>
        <source>cut_MaterialMissCentre</source>
        <translation>Stellen Sie sicher, dass die Matte vollständig und unbeschädigt ist und richtig herum liegt.</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>Die Maschine hat eine Störung und kann nicht normal arbeiten. Bitte wenden Sie sich an den Kundendienst. (Fehler: Die Klinge hat die positive Grenze der X-Achse überschritten.)</translation>
    </message>
    <message>
        <source>cut_Cutting_Tips</source>
        <translation>Schneidetipps</translation>
    </message>
    <message>
        <source>cut_Cutting_Content</source>
        <translation>Für beste Schneideergebnisse führen Sie bitte zuerst die Kalibrierung des Klingendrucks durch.
Wenn Sie die Kalibrierung überspringen, stellen Sie sicher, dass:
1. das Material von Ferrow stammt.
2. das verwendete Material genau dem in der App gewählten entspricht.</translation>
    </message>
    <message>
        <source>cut_DontTip</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>cut_Skip_Calibration</source>
        <translation>Kalibrierung überspringen</translation>
    </message>
    <message>
        <source>cut_Blade_pressure</source>
        <translation>Kalibrierung des Klingendrucks</translation>
    </message>
    <message>
        <source>cut_unplaced_title</source>
        <translation>Sensormarken auf dem Material nicht erkannt.</translation>
    </message>
    <message>
        <source>cut_unplaced_printpaper</source>
        <translation>1. Drücken Sie [Laden/Entladen], um die Schneidematte zu entnehmen
2. Drucken Sie erneut
Wenn das Problem weiter besteht, wenden Sie sich bitte an den Kundendienst.</translation>
    </message>
    <message>
        <source>cut_cutError</source>
        <translation>1. Drücken Sie [Laden/Entladen], um die Schneidematte zu entnehmen
2. Räumen Sie den Materialausgang frei
Wenn das Problem weiter besteht, wenden Sie sich bitte an den Kundendienst.</translation>
    </message>
    <message>
        <source>cut_settingOutOfRange</source>
        <translation>Der Wert „%1“ für %2 liegt außerhalb dessen, was Material und Maschine zulassen (%3 bis %4), daher wurde nichts an die Maschine gesendet.
Bitte prüfen Sie die Einstellungen des Materials und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>cut_settingPressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>cut_settingSpeed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>cut_machineSilent</source>
        <translation>Die Maschine hat lange nicht gemeldet, wie der Auftrag vorankommt, daher wurde der Auftrag beendet.
Prüfen Sie die Maschine und die Schneidematte und starten Sie den Auftrag dann erneut.</translation>
    </message>
    <message>
        <source>cut_packetRefused</source>
        <translation>Die Maschine hat einen Teil des Auftrags nicht angenommen, daher wurde der Auftrag beendet und nichts mehr gesendet.
Bitte drücken Sie [Laden/Entladen], um die Schneidematte zu entnehmen, und starten Sie den Auftrag dann erneut.</translation>
    </message>
    <message>
        <source>cut_bladeobstacles</source>
        <translation>1. Drücken Sie [Laden/Entladen], um die Schneidematte zu entnehmen
2. Starten Sie die Maschine neu
Wenn das Problem weiter besteht, wenden Sie sich bitte an den Kundendienst.</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>MakePrintSetWidget</name>
    <message>
        <source>cut_Count</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>cut_AddBorder</source>
        <translation>Rand hinzufügen</translation>
    </message>
    <message>
        <source>cut_UsingSystemDialogs</source>
        <translation>Druckdialog des Systems verwenden</translation>
    </message>
    <message>
        <source>cut_Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>MakeToolItem</name>
    <message>
        <source>cut_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_Base</source>
        <translation>Grundlagen</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Stift</translation>
    </message>
</context>
<context>
    <name>MakeWarningWidget</name>
    <message>
        <source>cut_I_know</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MakeWarningWidgetT6</name>
    <message>
        <source>cut_I_know</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MaterSetWidget</name>
    <message>
        <source>cut_NothingToCutTip</source>
        <translation>Die Maschine fertigt nichts von den Formen auf dieser Matte an (%1). Geben Sie ihnen auf der Arbeitsfläche eine Schnittart.</translation>
    </message>
    <message>
        <source>cut_NothingToCutTitle</source>
        <translation>Nichts zu schneiden</translation>
    </message>
    <message>
        <source>cut_NoCutType</source>
        <translation>Keine Schnittart</translation>
    </message>
    <message>
        <source>cut_mat_stepnumber</source>
        <translation>Matte %1</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>in</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_onMatNone</source>
        <translation>Ohne Matte</translation>
    </message>
    <message>
        <source>cut_OnCardMat</source>
        <translation>Auf Kartenmatte</translation>
    </message>
    <message>
        <source>cut_OnShortPad</source>
        <translation>Auf kurzer Matte</translation>
    </message>
    <message>
        <source>cut_OnLongPad</source>
        <translation>Auf langer Matte</translation>
    </message>
    <message>
        <source>cut_onMatGeneral</source>
        <translation>Auf Standardmatte</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Wellenschnitt</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforation</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Prägen</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Tiefprägen</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Gravieren</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Drucken und Schneiden</translation>
    </message>
    <message>
        <source>cut_guide</source>
        <translation>Hilfslinie</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Rillen</translation>
    </message>
    <message>
        <source>cut_Fine</source>
        <translation>Fein</translation>
    </message>
    <message>
        <source>cut_middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>cut_Thick</source>
        <translation>Dick</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Folientransfer</translation>
    </message>
    <message>
        <source>cut_symbolComma</source>
        <translation>,</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>cut_OperationType</source>
        <translation>Vorgänge</translation>
    </message>
    <message>
        <source>cut_LoadType</source>
        <translation>Ladeart</translation>
    </message>
    <message>
        <source>cut_MatSize2</source>
        <translation>Mattengröße</translation>
    </message>
    <message>
        <source>cut_MirrorImage</source>
        <translation>Spiegelbild</translation>
    </message>
</context>
<context>
    <name>MoveNewPlateWidget</name>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Mattenfarbe</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_New</source>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>MovePlateWidget</name>
    <message>
        <source>cut_MoveObjects</source>
        <translation>Objekt verschieben</translation>
    </message>
    <message>
        <source>cut_MoveObjects_guide</source>
        <translation>Wählen Sie die Matte, auf die das ausgewählte Objekt verschoben werden soll, oder legen Sie es auf eine neue Matte.</translation>
    </message>
    <message>
        <source>cut_NewPlateColor</source>
        <translation>Neue Matte</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>cut_Current_pad</source>
        <translation>Aktuelle Matte</translation>
    </message>
    <message>
        <source>cut_UnableMoveToPlate</source>
        <translation>Das Objekt kann nicht auf diese Matte verschoben werden</translation>
    </message>
</context>
<context>
    <name>NewDeviceTipsView</name>
    <message>
        <source>cut_ChangeDevice</source>
        <translation>Maschine wechseln</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>cut_NewDevice</source>
        <translation>Eine andere Maschine wurde angeschlossen. Zur neuen Maschine wechseln?</translation>
    </message>
    <message>
        <source>cut_ChangeMachineCurrent</source>
        <translation>Verwendete Maschine:</translation>
    </message>
    <message>
        <source>cut_ChangeMachineNew</source>
        <translation>Neue Maschine:</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>PlateItem</name>
    <message>
        <source>cut_UnableMoveToPlate</source>
        <translation>Das Objekt kann nicht auf diese Matte verschoben werden</translation>
    </message>
    <message>
        <source>Insert Direction</source>
        <translation>Einlegerichtung</translation>
    </message>
</context>
<context>
    <name>PlatePushButton</name>
    <message>
        <source>Insert Direction</source>
        <translation>Einlegerichtung</translation>
    </message>
</context>
<context>
    <name>PlateSetting</name>
    <message>
        <source>cut_PadSelection</source>
        <translation>Mattenauswahl</translation>
    </message>
    <message>
        <source>cut_ChoosePadConsumable</source>
        <translation>Wählen Sie die Matte für Ihr Material</translation>
    </message>
    <message>
        <source>cut_RecordThisOption</source>
        <translation>Diese Auswahl merken</translation>
    </message>
    <message>
        <source>cut_RecordConsumablesTips</source>
        <translation>Der nächste Auftrag verwendet diese Matte ohne Nachfrage</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_NoCushionPlate</source>
        <translation>Ohne Matte</translation>
    </message>
    <message>
        <source>cut_OnlySmartConsumables</source>
        <translation>Nur Smart-Materialien</translation>
    </message>
    <message>
        <source>cut_OnShortPad</source>
        <translation>Auf kurzer Matte</translation>
    </message>
    <message>
        <source>cut_onMat</source>
        <translation>Auf Matte</translation>
    </message>
    <message>
        <source>cut_OnLongPad</source>
        <translation>Auf langer Matte</translation>
    </message>
    <message>
        <source>cut_OnCardMat</source>
        <translation>Auf Kartenmatte</translation>
    </message>
    <message>
        <source>cut_cardPadSelect</source>
        <translation>Für Karten</translation>
    </message>
    <message>
        <source>cut_MultipleStyles</source>
        <translation>Mehrere Matten</translation>
    </message>
    <message>
        <source>cut_ManuallySelectDuring</source>
        <translation>Beim Anfertigen wählen</translation>
    </message>
    <message>
        <source>cut_SuitableAllConsumables</source>
        <translation>Für alle Materialien geeignet</translation>
    </message>
</context>
<context>
    <name>PLT_Manager</name>
    <message>
        <source>cut_CutFailed</source>
        <translation>Schneiden fehlgeschlagen. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>cut_MatLengthError</source>
        <translation>Die Mattengröße ist ungeeignet. Bitte ersetzen Sie sie durch eine Matte %1.</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>X-Achsen-Motorfehler</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Y-Achsen-Motorfehler</translation>
    </message>
    <message>
        <source>cut_centerError</source>
        <translation>Die Mitte des Materials kann nicht erkannt werden.</translation>
    </message>
    <message>
        <source>cut_leftRightError</source>
        <translation>Der linke oder rechte Rand des Materials kann nicht erkannt werden.</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>Die Maschine hat eine Störung und kann nicht normal arbeiten. Bitte wenden Sie sich an den Kundendienst. (Fehler: Die Klinge hat die positive Grenze der X-Achse überschritten.)</translation>
    </message>
    <message>
        <source>cut_otherError</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>ShadowLabel</name>
    <message>
        <source>cut_RotateLayer</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>cut_HideLayer</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>cut_MoveLayer</source>
        <translation>Auf eine andere Matte verschieben</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>夏日清凉</source>
        <translation>Sommerbrise</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>新建画布</source>
        <translation>Neue Arbeitsfläche</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ToolBarItem</name>
    <message>
        <source>cut_NoCutType</source>
        <translation>Keine Schnittart</translation>
    </message>
    <message>
        <source>cut_AlignNeedsTwoShapes</source>
        <translation>Wählen Sie zwei oder mehr Formen aus, um sie auszurichten.</translation>
    </message>
    <message>
        <source>cut_DefaultFontName</source>
        <translation>Standardschrift</translation>
    </message>
    <message>
        <source>cut_OperateType</source>
        <translation>Schnittart</translation>
    </message>
    <message>
        <source>cut_Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>cut_Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>cut_Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>cut_LeftAlign_win</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>cut_canvas_tool_align_center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>cut_RightAlign_win</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>cut_FontSize</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>cut_fontKerning</source>
        <translation>Zeichenabstand</translation>
    </message>
    <message>
        <source>cut_FontStyle</source>
        <translation>Schriftstil</translation>
    </message>
    <message>
        <source>cut_lineSpace</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>cut_curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>cut_Simple_Select_All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>cut_SelectAllObject</source>
        <translation>Alle Objekte auswählen</translation>
    </message>
    <message>
        <source>cut_MoveUp</source>
        <translation>Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>cut_MoveDown</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>cut_MoveUpSelectObject</source>
        <translation>Die Auswahl nach oben verschieben</translation>
    </message>
    <message>
        <source>cut_MoveDownSelectObject</source>
        <translation>Die Auswahl nach unten verschieben</translation>
    </message>
    <message>
        <source>cut_Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>cut_elementAlignment</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>cut_FlipSelectObject</source>
        <translation>Die Auswahl spiegeln</translation>
    </message>
    <message>
        <source>cut_SetSelectObjectAlign</source>
        <translation>Die Auswahl ausrichten</translation>
    </message>
    <message>
        <source>cut_Combo</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>cut_rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>cut_ComboMultipleObject</source>
        <translation>Objekte gruppieren</translation>
    </message>
    <message>
        <source>cut_DeselectAll</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>cut_canvas_tool_deselectall</source>
        <translation>Auswahl aller Objekte aufheben</translation>
    </message>
    <message>
        <source>cut_warp</source>
        <translation>Verzerren</translation>
    </message>
    <message>
        <source>cut_offset2</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>cut_height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>cut_SwitchToUnlock</source>
        <translation>Seitenverhältnis entsperren</translation>
    </message>
    <message>
        <source>cut_XAxisLocation</source>
        <translation>X-Position</translation>
    </message>
    <message>
        <source>cut_YAxisLocation</source>
        <translation>Y-Position</translation>
    </message>
    <message>
        <source>cut_SwitchToLock</source>
        <translation>Seitenverhältnis sperren</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Folientransfer</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Wellenschnitt</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforation</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Prägen</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Tiefprägen</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Gravieren</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Drucken und Schneiden</translation>
    </message>
    <message>
        <source>cut_guide</source>
        <translation>Hilfslinie</translation>
    </message>
    <message>
        <source>cut_Fine</source>
        <translation>Fein</translation>
    </message>
    <message>
        <source>cut_middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>cut_Thick</source>
        <translation>Dick</translation>
    </message>
    <message>
        <source>cut_Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>cut_MoveUpOne</source>
        <translation>Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>cut_MoveToFront</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>cut_MoveDownOne</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>cut_SendToBack</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>cut_FlipHorizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>cut_FlipVertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>cut_LeftAlign</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>cut_HorizontalCenter</source>
        <translation>Horizontal zentrieren</translation>
    </message>
    <message>
        <source>cut_RightAlign</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>cut_alignVerTop</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>cut_VerticallyCenter</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <source>cut_AlignVerticalBottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>cut_LeftCenter</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>cut_HorizontalDistribution</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>cut_VerticalDistribution</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Rillen</translation>
    </message>
    <message>
        <source>cut_NoSetProperties</source>
        <translation>Für diese Schnittart gibt es keine Farbe einzustellen</translation>
    </message>
    <message>
        <source>cut_ModifyMaterialColor</source>
        <translation>Materialfarbe ändern</translation>
    </message>
    <message>
        <source>cut_ModifyPenProperties</source>
        <translation>Stift ändern</translation>
    </message>
    <message>
        <source>cut_NoSetMultiObjectProperties</source>
        <translation>Objekte verschiedener Art sind ausgewählt</translation>
    </message>
    <message>
        <source>cut_MultiOperation</source>
        <translation>Mehrere</translation>
    </message>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Materialfarbe</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>in</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>制作</source>
        <translation>Anfertigen</translation>
    </message>
</context>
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
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Später aktualisieren</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>cut_btFwUpdate</source>
        <translation>Update des Bluetooth-Moduls</translation>
    </message>
    <message>
        <source>cut_btFwUpdateDesc</source>
        <translation>Für das Bluetooth-Modul der Maschine ist eine neue Version verfügbar. Lassen Sie die Maschine während des Updates eingeschaltet und verbunden.</translation>
    </message>
</context>
<context>
    <name>UpgradeMsgBox</name>
    <message>
        <source>cut_Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>cut_UpdateFailedTitle</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>cut_UpgradeFailed</source>
        <translation>Die Firmware konnte nicht aktualisiert werden. Prüfen Sie die Verbindung und versuchen Sie es erneut, oder sehen Sie im Hilfecenter nach.</translation>
    </message>
    <message>
        <source>cut_aboutferrow_upgrade_success</source>
        <translation>Aktualisierung abgeschlossen</translation>
    </message>
    <message>
        <source>cut_btFwUpdateComplete</source>
        <translation>Das Bluetooth-Modul wurde aktualisiert.</translation>
    </message>
</context>
<context>
    <name>UpgradeProcess</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_DonotDisconnect</source>
        <translation>Trennen Sie die Maschine während der Aktualisierung nicht und schalten Sie sie nicht aus.</translation>
    </message>
    <message>
        <source>cut_btFwUpdate</source>
        <translation>Update des Bluetooth-Moduls</translation>
    </message>
</context>
<context>
    <name>UpgradeProcessView</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>cut_DonotDisconnect</source>
        <translation>Trennen Sie die Maschine während der Aktualisierung nicht und schalten Sie sie nicht aus.</translation>
    </message>
    <message>
        <source>cut_FirmwareUpgrade</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>cut_Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>cut_UpdateFailedTitle</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>cut_UpgradeFailed</source>
        <translation>Die Firmware konnte nicht aktualisiert werden. Prüfen Sie die Verbindung und versuchen Sie es erneut, oder sehen Sie im Hilfecenter nach.</translation>
    </message>
    <message>
        <source>cut_aboutferrow_upgrade_success</source>
        <translation>Aktualisierung abgeschlossen</translation>
    </message>
    <message>
        <source>cut_firmware_upgrade_success</source>
        <translation>Die Firmware der Maschine wurde aktualisiert. Die Maschine startet neu; verbinden Sie sie erneut, um fortzufahren.</translation>
    </message>
</context>
<context>
    <name>UpgradeFiles</name>
    <message>
        <source>cut_UpdateWithoutChecksum</source>
        <translation>Das angebotene Update wurde abgelehnt: Es nennt keine gültige Prüfsumme, mit der sich seine Datei prüfen lässt. Es wurde nichts heruntergeladen oder installiert.</translation>
    </message>
</context>
<context>
    <name>UploadCanvasView</name>
    <message>
        <source>cut_showOriginal</source>
        <translation>Original anzeigen</translation>
    </message>
    <message>
        <source>cut_zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>cut_zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
</context>
<context>
    <name>UploadLayerPageView</name>
    <message>
        <source>cut_Single</source>
        <translation>Eine Ebene</translation>
    </message>
    <message>
        <source>cut_Multi</source>
        <translation>Mehrere Ebenen</translation>
    </message>
    <message>
        <source>cut_layer</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>UploadPageView</name>
    <message>
        <source>cut_UploadImage</source>
        <translation>Bild hochladen</translation>
    </message>
    <message>
        <source>cut_HereAdd</source>
        <translation>eine Datei wählen</translation>
    </message>
    <message>
        <source>cut_DragImgTo</source>
        <translation>Ziehen Sie ein Bild hierher oder </translation>
    </message>
    <message>
        <source>cut_Types</source>
        <translation>Bilder im Format SVG, PNG, JPG, JPEG, BMP, GIF und HEIC</translation>
    </message>
    <message>
        <source>cut_SelectUnsupportedType</source>
        <translation>Dieser Dateityp wird nicht unterstützt, </translation>
    </message>
    <message>
        <source>&lt;a href=&apos;action://blueText&apos; style=&apos;color: #23D0D8; text-decoration: underline;&apos;&gt;%1&lt;/a&gt;</source>
        <translation>&lt;a href=&apos;action://blueText&apos; style=&apos;color: #23D0D8; text-decoration: underline;&apos;&gt;%1&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>UploadPageWindow</name>
    <message>
        <source>cut_Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>cut_Pre</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>cut_upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>cut_ImageMode</source>
        <translation>Das Hochladen verlassen? Das Bild und seine Bearbeitungen werden nicht behalten.</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>cut_UploadImageSuccess</source>
        <translation>Das Bild wurde gespeichert</translation>
    </message>
    <message>
        <source>cut_UploadImageFailed</source>
        <translation>Das Bild konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>cut_UploadSettingsCtx</source>
        <translation>Wo sollen hochgeladene Bilder aufbewahrt werden? Sie können dies später in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>cut_SaveDevice</source>
        <translation>Auf diesem Computer</translation>
    </message>
    <message>
        <source>cut_SaveCloud</source>
        <translation>In der Cloud-Bibliothek</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>cut_UploadSettings</source>
        <translation>Upload-Einstellungen</translation>
    </message>
</context>
<context>
    <name>UploadSavePageView</name>
    <message>
        <source>cut_PleaseEnter</source>
        <translation>Bitte einen Namen eingeben</translation>
    </message>
    <message>
        <source>cut_ImageName</source>
        <translation>Bildname</translation>
    </message>
    <message>
        <source>cut_NameEmpty</source>
        <translation>Bitte zuerst einen Namen eingeben</translation>
    </message>
</context>
<context>
    <name>UpperBar</name>
    <message>
        <source>cut_ImportSvg</source>
        <translation>SVG importieren</translation>
    </message>
    <message>
        <source>cut_PhraseUpload</source>
        <translation>Phrase hochladen</translation>
    </message>
    <message>
        <source>cut_ProjectUpload</source>
        <translation>Projekt hochladen</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Anfertigen</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Unbenannt*</translation>
    </message>
</context>
<context>
    <name>View_MainWindow</name>
    <message>
        <source>cut_begindesign</source>
        <translation>Beginnen Sie Ihr Design mit diesen Werkzeugen</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Datei öffnen...</translation>
    </message>
    <message>
        <source>cut_RenameLayer</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>cut_EditText</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>cut_Combo</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>cut_Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>cut_Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>cut_Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>cut_CopyAndPaste</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>cut_MoveToFront</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>cut_MoveUp</source>
        <translation>Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>cut_MoveDown</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>cut_SendToBack</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>cut_slice</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>cut_unAttach</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>cut_flatten</source>
        <translation>Reduzieren</translation>
    </message>
    <message>
        <source>cut_unFlatten</source>
        <translation>Reduzierung aufheben</translation>
    </message>
    <message>
        <source>cut_weld</source>
        <translation>Verschweißen</translation>
    </message>
    <message>
        <source>cut_unify</source>
        <translation>Vereinigen</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Schnittmenge</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Differenzmenge</translation>
    </message>
    <message>
        <source>cut_weld_explain</source>
        <translation>Verbindet die ausgewählten Formen zu einer Kontur; überlappende Schnittlinien werden entfernt.</translation>
    </message>
    <message>
        <source>cut_unify_explain</source>
        <translation>Macht die ausgewählten Formen zu einer Form, die jede Kontur behält.</translation>
    </message>
    <message>
        <source>cut_subtract_explain</source>
        <translation>Schneidet die oberen Formen aus der unteren Form heraus.</translation>
    </message>
    <message>
        <source>cut_intersect_explain</source>
        <translation>Behält nur den Bereich, in dem sich alle ausgewählten Formen überlappen.</translation>
    </message>
    <message>
        <source>cut_differenceSet_explain</source>
        <translation>Entfernt die Bereiche, in denen sich die ausgewählten Formen überlappen, und behält den Rest.</translation>
    </message>
    <message>
        <source>cut_UndoDifferrnce</source>
        <translation>Differenzmenge rückgängig machen</translation>
    </message>
    <message>
        <source>cut_UndoMerge</source>
        <translation>Zusammenführen rückgängig machen</translation>
    </message>
    <message>
        <source>cut_mergeLayers</source>
        <translation>Ebenen zusammenführen</translation>
    </message>
    <message>
        <source>cut_AddError</source>
        <translation>Hinzufügen zur Arbeitsfläche fehlgeschlagen</translation>
    </message>
    <message>
        <source>cut_UndoUnification</source>
        <translation>Vereinigen rückgängig machen</translation>
    </message>
    <message>
        <source>cut_UndoSub</source>
        <translation>Subtrahieren rückgängig machen</translation>
    </message>
    <message>
        <source>cut_UndoIntersect</source>
        <translation>Schnittmenge rückgängig machen</translation>
    </message>
    <message>
        <source>cut_UndoMultiple</source>
        <translation>Kombinieren rückgängig machen</translation>
    </message>
    <message>
        <source>cut_UnsavedChanges</source>
        <translation>Nicht gespeicherte Änderungen</translation>
    </message>
    <message>
        <source>cut_SaveChangesBeforeOpen</source>
        <translation>Das Design hat nicht gespeicherte Änderungen. Vor dem Ersetzen durch die Datei speichern?</translation>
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
    <message>
        <source>cut_NetworkError</source>
        <translation>Netzwerkfehler. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>cut_RenameSuccess</source>
        <translation>Umbenannt</translation>
    </message>
</context>
<context>
    <name>View_Menu_Frame</name>
    <message>
        <source>cut_New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>cut_Project</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>cut_Shape</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>cut_Image</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>cut_Phrase</source>
        <translation>Phrasen</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>cut_Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>offestoolWidget</name>
    <message>
        <source>cut_OffsetSmaller</source>
        <translation>Kleinerer Abstand</translation>
    </message>
    <message>
        <source>cut_OffsetLarger</source>
        <translation>Größerer Abstand</translation>
    </message>
    <message>
        <source>cut_OffsetNeedsDistance</source>
        <translation>Wählen Sie einen Abstand ungleich 0, um einen Versatz zu erstellen</translation>
    </message>
    <message>
        <source>cut_distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_Corner</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>cut_Welding</source>
        <translation>Konturen verschweißen</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>in</translation>
    </message>
</context>
<context>
    <name>update</name>
    <message>
        <source>cut_UpdateSavedAt</source>
        <translation>Die neue Version wurde heruntergeladen und geprüft. Installieren Sie sie von:</translation>
    </message>
</context>
<context>
    <name>SubBridge</name>
    <message>
        <source>cut_NetworkError</source>
        <translation>Netzwerkfehler. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>cut_ServerReplyUnreadable</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>cut_ProviderSignInNotSet</source>
        <translation>Die Anmeldung mit diesem Kontoanbieter ist nicht eingerichtet</translation>
    </message>
    <message>
        <source>cut_AgreementNotAvailable</source>
        <translation>Die Vereinbarungsseiten sind in dieser Version noch nicht verfügbar</translation>
    </message>
    <message>
        <source>cut_NoAccountService</source>
        <translation>Es ist kein Kontodienst eingerichtet. Ferrow funktioniert auf diesem Computer auch ohne Konto.</translation>
    </message>
    <message>
        <source>cut_AccountServiceNotSecure</source>
        <translation>Die Adresse des Kontodienstes ist nicht sicher (https), daher wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>cut_ServiceReplyUnclear</source>
        <translation>Die Antwort des Kontodienstes konnte nicht gelesen werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>cut_ServiceRefused</source>
        <translation>Der Kontodienst hat die Anfrage abgelehnt (Code %1).</translation>
    </message>
    <message>
        <source>cut_PasswordResetDone</source>
        <translation>Ihr Passwort wurde zurückgesetzt. Melden Sie sich mit dem neuen Passwort an.</translation>
    </message>
</context>
<context>
    <name>klSubWinManager</name>
    <message>
        <source>cut_CalibrationNotAvailable</source>
        <translation>Die Kalibrierung des Klingendrucks ist in dieser Version noch nicht verfügbar</translation>
    </message>
    <message>
        <source>cut_SignInNotAvailable</source>
        <translation>Die Anmeldung ist in dieser Version noch nicht verfügbar</translation>
    </message>
    <message>
        <source>cut_CaptchaNotLoaded</source>
        <translation>Die Sicherheitsprüfung konnte nicht geladen werden, daher wurde kein Code gesendet. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <source>最近使用</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>推荐色</source>
        <translation>Empfohlen</translation>
    </message>
</context>
<context>
    <name>FontPickerPopup</name>
    <message>
        <source>加载中…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Laden fehlgeschlagen</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>PropertyPanel</name>
    <message>
        <source>%1  (#%2)</source>
        <translation>%1  (#%2)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Image loaded</source>
        <translation>Bild geladen</translation>
    </message>
    <message>
        <source>No image loaded</source>
        <translation>Kein Bild geladen</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Contain</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>SVG Shape</source>
        <translation>SVG-Form</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Randbreite</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>SVG shape</source>
        <translation>SVG-Form</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Choosing a picture is not available in this version.</source>
        <translation>Die Bildauswahl ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Select fill color</source>
        <translation>Füllfarbe wählen</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Randfarbe</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <source>Shape type</source>
        <translation>Formtyp</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rounded Rect</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Select SVG fill color</source>
        <translation>SVG-Füllfarbe wählen</translation>
    </message>
    <message>
        <source>Image Fill</source>
        <translation>Bildfüllung</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Use Image Fill</source>
        <translation>Bildfüllung verwenden</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Randfarbe</translation>
    </message>
    <message>
        <source>Select SVG border color</source>
        <translation>SVG-Randfarbe wählen</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Randbreite</translation>
    </message>
    <message>
        <source>Dashed Border</source>
        <translation>Gestrichelter Rand</translation>
    </message>
</context>
<context>
    <name>SettingsCard</name>
    <message>
        <source>背景</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>暂不支持选择图片</source>
        <translation>Die Bildauswahl ist noch nicht verfügbar</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>出血线</source>
        <translation>Anschnittlinien</translation>
    </message>
    <message>
        <source>Select paper color</source>
        <translation>Papierfarbe wählen</translation>
    </message>
</context>
<context>
    <name>TextStylePanel</name>
    <message>
        <source>鸿蒙字体</source>
        <translation>HarmonyOS Sans</translation>
    </message>
    <message>
        <source>加粗</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>字间距</source>
        <translation>Zeichenabstand</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>特效</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>背景大小</source>
        <translation>Konturstärke</translation>
    </message>
</context>
<context>
    <name>CaliBridge</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Maschine trennen</translation>
    </message>
    <message>
        <source>cut_Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>cut_MatLengthError</source>
        <translation>Die eingelegte Matte passt nicht. Legen Sie eine Matte mit einem Schneidebereich von %1 ein.</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Materialfehler</translation>
    </message>
    <message>
        <source>cut_Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Erneut verbinden</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>X-Achsen-Motorfehler</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>Die Maschine hat eine Störung und kann nicht normal arbeiten. Bitte wenden Sie sich an den Kundendienst. (Fehler: Die Klinge hat die positive Grenze der X-Achse überschritten.)</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Y-Achsen-Motorfehler</translation>
    </message>
    <message>
        <source>cut_calibration_disconnect</source>
        <translation>Die Verbindung zur Maschine wurde während der Kalibrierung getrennt. Verbinden Sie sie erneut, um fortzufahren.</translation>
    </message>
    <message>
        <source>cut_calibration_exit_prompt</source>
        <translation>Die Kalibrierung ist nicht abgeschlossen. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>cut_centerError</source>
        <translation>Der Mattensensor hat in der Mitte keine Matte gefunden. Prüfen Sie die Matte und laden Sie sie erneut.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_continueAlign</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>cut_continue_calibration</source>
        <translation>Kalibrierung fortsetzen</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Schneidefehler erkannt</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>in</translation>
    </message>
    <message>
        <source>cut_incompatible_calibration</source>
        <translation>%1 unterstützt diese Kalibrierung nicht. Verbinden Sie eine unterstützte Maschine.</translation>
    </message>
    <message>
        <source>cut_incompatible_calibration_title</source>
        <translation>Maschine nicht unterstützt</translation>
    </message>
    <message>
        <source>cut_leftRightError</source>
        <translation>Die Matte liegt nicht gerade zwischen der linken und rechten Führung. Laden Sie sie erneut.</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>Länge der Schneidematte passt nicht</translation>
    </message>
    <message>
        <source>cut_skipAlign_content</source>
        <translation>Ohne Ausrichtungsrahmen kann die Maschine den Druck verfehlen. Überspringen?</translation>
    </message>
    <message>
        <source>cut_skipAlign_title</source>
        <translation>Ausrichtungsrahmen überspringen?</translation>
    </message>
    <message>
        <source>cut_calibrationPressureOutOfRange</source>
        <translation>Ein Kalibrierungsdruck von %1 liegt außerhalb dessen, was die Maschine annimmt (0 bis %2), daher wurde nichts an die Maschine gesendet. Bitte prüfen Sie die Druckeinstellungen des Materials.</translation>
    </message>
</context>
<context>
    <name>Calication</name>
    <message>
        <source>cut_ConsumableOnly</source>
        <translation>Nur für %1</translation>
    </message>
</context>
<context>
    <name>ToastWidget</name>
    <message>
        <source>cut_Check</source>
        <translation>Ansehen</translation>
    </message>
</context>
<context>
    <name>UploadWarningWidget</name>
    <message>
        <source>cut_I_know</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CanvasPaper</name>
    <message>
        <source>Nothing was pasted: a label text holds at most %1 characters.</source>
        <translation>Nichts wurde eingefügt: Ein Etikettentext darf höchstens %1 Zeichen enthalten.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the copied elements are damaged or too large.</source>
        <translation>Nichts wurde eingefügt: Die kopierten Elemente sind beschädigt oder zu groß.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the label would hold more text than the editor can lay out at once.</source>
        <translation>Nichts wurde eingefügt: Das Etikett enthielte mehr Text, als der Editor auf einmal setzen kann.</translation>
    </message>
    <message>
        <source>The label was not opened: its texts are more than the editor can lay out at once.</source>
        <translation>Das Etikett wurde nicht geöffnet: Seine Texte sind mehr, als der Editor auf einmal setzen kann.</translation>
    </message>
    <message>
        <source>Some pictures were left out: the pictures of one label hold at most %1 megapixels together.</source>
        <translation>Einige Bilder wurden ausgelassen: Die Bilder eines Etiketts umfassen zusammen höchstens %1 Megapixel.</translation>
    </message>
    <message>
        <source>Some pictures were left out: one picture holds at most %1 megapixels.</source>
        <translation>Einige Bilder wurden ausgelassen: Ein Bild umfasst höchstens %1 Megapixel.</translation>
    </message>
    <message>
        <source>Some pictures were left out: one picture holds at most %1 megapixels, and the pictures of one label at most %2 megapixels together.</source>
        <translation>Einige Bilder wurden ausgelassen: Ein Bild umfasst höchstens %1 Megapixel, und die Bilder eines Etiketts zusammen höchstens %2 Megapixel.</translation>
    </message>
    <message>
        <source>The label was not opened: it holds more elements than the editor can show at once.</source>
        <translation>Das Etikett wurde nicht geöffnet: Es enthält mehr Elemente, als der Editor auf einmal anzeigen kann.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the label would hold more elements than the editor can show at once.</source>
        <translation>Nichts wurde eingefügt: Das Etikett enthielte mehr Elemente, als der Editor auf einmal anzeigen kann.</translation>
    </message>
</context>
<context>
    <name>KLLoginMgr</name>
    <message>
        <source>cut_SavedSignInKeyDamaged</source>
        <translation>Ihre gespeicherte Anmeldung konnte nicht geöffnet werden: Ihre Schlüsseldatei auf diesem Computer war beschädigt und wurde beiseitegelegt. Melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>cut_SavedSignInUnreadable</source>
        <translation>Ihre gespeicherte Anmeldung konnte auf diesem Computer nicht geöffnet werden. Melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>cut_SavedSignInRefused</source>
        <translation>Ihre gespeicherte Anmeldung wurde nicht angenommen. Melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>cut_SignInNotKept</source>
        <translation>Sie sind angemeldet, aber die Anmeldung konnte auf diesem Computer nicht gespeichert werden: Beim nächsten Start müssen Sie sich erneut anmelden.</translation>
    </message>
    <message>
        <source>cut_AccountServiceNoAnswer</source>
        <translation>der Kontodienst hat nicht geantwortet</translation>
    </message>
    <message>
        <source>cut_SavedSignInRetrying</source>
        <translation>Ihre gespeicherte Anmeldung konnte noch nicht verwendet werden (%1). Neuer Versuch in %2 s.</translation>
    </message>
    <message>
        <source>cut_SavedSignInNotAnswered</source>
        <translation>Ihre gespeicherte Anmeldung konnte nicht verwendet werden (%1). Melden Sie sich jetzt an, oder sie wird beim nächsten Start erneut versucht.</translation>
    </message>
</context>
<context>
    <name>View_PenBrushWidget</name>
    <message>
        <source>cut_NoPenList</source>
        <translation>Keine Stifte aufgeführt: Die Stiftliste kommt vom Online-Dienst</translation>
    </message>
</context>
<context>
    <name>KLPdfWidget</name>
    <message>
        <source>cut_NoManualAvailable</source>
        <translation>Für diese Maschine ist in dieser Version kein Handbuch verfügbar.</translation>
    </message>
</context>
</TS>
