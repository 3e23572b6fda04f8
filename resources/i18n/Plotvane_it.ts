<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AIChatController</name>
    <message>
        <source>cut_Send_failed</source>
        <translation>Invio non riuscito. Riprova.</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Taglia il contorno</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Disegno a penna</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Stampa e taglia</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Taglio</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Stampa e taglia</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>cut_Send_failed2</source>
        <translation>Il servizio non è riuscito a creare le immagini. Riprova più tardi.</translation>
    </message>
    <message>
        <source>cut_styleMismatch</source>
        <translation>Lo stile non corrisponde</translation>
    </message>
    <message>
        <source>cut_OutputQuality</source>
        <translation>Qualità dell&apos;immagine scarsa</translation>
    </message>
    <message>
        <source>cut_AiServiceNotSetUp</source>
        <translation>Il servizio IA non è configurato su questo computer, quindi non è possibile creare immagini.</translation>
    </message>
</context>
<context>
    <name>AIChatSendFail</name>
    <message>
        <source>Send failed</source>
        <translation>Invio non riuscito</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>AlignSetting</name>
    <message>
        <source>cut_setAlignFrame</source>
        <translation>Cornice di allineamento</translation>
    </message>
    <message>
        <source>cut_setAlignFrameDesc</source>
        <translation>Una cornice stampata aiuta la macchina a trovare la stampa</translation>
    </message>
    <message>
        <source>cut_skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>cut_createAlignFrame</source>
        <translation>Crea cornice</translation>
    </message>
</context>
<context>
    <name>ChoseConverPageView</name>
    <message>
        <source>cut_convert</source>
        <translation>Come vuoi convertire l&apos;immagine?</translation>
    </message>
</context>
<context>
    <name>ConverItem</name>
    <message>
        <source>cut_SingleMulti</source>
        <translation>Uno o più livelli</translation>
    </message>
    <message>
        <source>cut_Separate</source>
        <translation>Separa l&apos;immagine in livelli di colore da tagliare</translation>
    </message>
    <message>
        <source>cut_Flat_image</source>
        <translation>Immagine piatta</translation>
    </message>
    <message>
        <source>cut_full_color</source>
        <translation>Mantieni l&apos;immagine a colori per Stampa e taglia</translation>
    </message>
</context>
<context>
    <name>BuiltInMaterials</name>
    <message>
        <source>cut_Card</source>
        <translation>Cartone</translation>
    </message>
    <message>
        <source>cut_CardStock</source>
        <translation>Cartoncino</translation>
    </message>
    <message>
        <source>cut_CopyPaper</source>
        <translation>Carta per fotocopie</translation>
    </message>
    <message>
        <source>cut_Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>cut_Vinyl</source>
        <translation>Vinile</translation>
    </message>
</context>
<context>
    <name>CPhraseSaveWidget</name>
    <message>
        <source>cut_UploadPhrase</source>
        <translation>Carica frase</translation>
    </message>
    <message>
        <source>cut_PleaseInputPhraseName</source>
        <translation>Inserisci un nome per la frase</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CProjectUploadWidget</name>
    <message>
        <source>cut_UploadProject</source>
        <translation>Carica progetto</translation>
    </message>
    <message>
        <source>cut_PleaseInputProjectName</source>
        <translation>Inserisci un nome per il progetto</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CSVGDocument</name>
    <message>
        <source>cut_group</source>
        <translation>Raggruppamento</translation>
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
        <translation>Offset</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>cut_canvas_slice_result_null</source>
        <translation>Le forme non si sovrappongono, quindi non c&apos;è nulla da suddividere.</translation>
    </message>
    <message>
        <source>cut_sliceResult</source>
        <translation>Risultato della suddivisione</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Collega</translation>
    </message>
</context>
<context>
    <name>CSVGParse</name>
    <message>
        <source>cut_warp</source>
        <translation>Deforma</translation>
    </message>
    <message>
        <source>cut_Unify</source>
        <translation>Unifica</translation>
    </message>
    <message>
        <source>cut_weldResult</source>
        <translation>Risultato della saldatura</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Sottrai</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Interseca</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>cut_group_noresult</source>
        <translation>Nessun risultato di combinazione. Prova a spostare uno o più livelli.</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>cut_ProjectPartlyBuilt</source>
        <translation>%1 elementi non sono stati posizionati nell&apos;area di lavoro: i loro valori sono fuori intervallo.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CanvasImage</name>
    <message>
        <source>No Image</source>
        <translation>Nessuna immagine</translation>
    </message>
</context>
<context>
    <name>CanvasText</name>
    <message>
        <source>双击输入</source>
        <translation>Fai doppio clic per scrivere</translation>
    </message>
    <message>
        <source>A label text holds at most %1 characters.</source>
        <translation>Un testo di etichetta contiene al massimo %1 caratteri.</translation>
    </message>
</context>
<context>
    <name>CanvasTextArea</name>
    <message>
        <source>双击输入</source>
        <translation>Fai doppio clic per scrivere</translation>
    </message>
</context>
<context>
    <name>CanvasToolBar</name>
    <message>
        <source>cut_Operate</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>cut_Layout</source>
        <translation>Disponi</translation>
    </message>
    <message>
        <source>cut_fontSize</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>cut_Position</source>
        <translation>Posizione</translation>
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
        <translation>pollici</translation>
    </message>
    <message>
        <source>Insert Direction</source>
        <translation>Direzione di inserimento</translation>
    </message>
    <message>
        <source>缩小画板（%1 滚轮）</source>
        <translation>Riduci (%1 + rotellina)</translation>
    </message>
    <message>
        <source>放大画板（%1 滚轮）</source>
        <translation>Ingrandisci (%1 + rotellina)</translation>
    </message>
    <message>
        <source>适应屏幕</source>
        <translation>Adatta allo schermo</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Porta sullo sfondo</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>cut_out</source>
        <translation>Scontorna</translation>
    </message>
    <message>
        <source>cut_tailor</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>cut_Auto</source>
        <translation>Scontorno automatico</translation>
    </message>
    <message>
        <source>cut_Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>cut_EditPick</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>cut_Erase</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>cut_Freestyle</source>
        <translation>Libero</translation>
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
        <translation>Rimuove lo sfondo automaticamente in un solo passaggio</translation>
    </message>
    <message>
        <source>cut_area_remove</source>
        <translation>Fai clic su un&apos;area per rimuoverla</translation>
    </message>
    <message>
        <source>cut_area_delete</source>
        <translation>Dipingi sulle parti da cancellare</translation>
    </message>
    <message>
        <source>cut_area_restore</source>
        <translation>Dipingi sulle parti da ripristinare</translation>
    </message>
    <message>
        <source>cut_Erasersize</source>
        <translation>Dimensione pennello</translation>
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
        <translation>Opacità</translation>
    </message>
</context>
<context>
    <name>ColorWorkbench</name>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Colore del materiale</translation>
    </message>
</context>
<context>
    <name>ConnectPrinterTipsView</name>
    <message>
        <source>cut_howtoconnect_title</source>
        <translation>Come collegare una stampante</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide1</source>
        <translation>Assicurati che la stampante sia accesa e configurata su questo computer.</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide2</source>
        <translation>Collega la stampante e questo computer alla stessa rete Wi-Fi.</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide3</source>
        <translation>Oppure collega la stampante a questo computer con un cavo USB.</translation>
    </message>
</context>
<context>
    <name>DeviceConnectionView</name>
    <message>
        <source>cut_HelpCentreNotAvailable</source>
        <translation>Il centro assistenza non è ancora disponibile in questa versione</translation>
    </message>
    <message>
        <source>cut_NeedHelp</source>
        <translation>Serve aiuto? </translation>
    </message>
    <message>
        <source>cut_ContactUS</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>cut_noDeviceConnect</source>
        <translation>Macchina non trovata?</translation>
    </message>
    <message>
        <source>cut_Research</source>
        <translation>Cerca di nuovo</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>cut_CurrentMachineDetails</source>
        <translation>Macchina attuale</translation>
    </message>
    <message>
        <source>cut_CurrentMachineName</source>
        <translation>Macchina</translation>
    </message>
    <message>
        <source>cut_CurrentMachineMac</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <source>cut_btFwVersion</source>
        <translation>Modulo Bluetooth</translation>
    </message>
    <message>
        <source>cut_CurrentMachineFirmwareVer</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>cut_CurrentMachineSN</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>cut_DisconnectMachine</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>cut_NoConnectedMachine</source>
        <translation>Nessuna macchina collegata</translation>
    </message>
    <message>
        <source>cut_SearchDevice</source>
        <translation>Cerca macchine</translation>
    </message>
    <message>
        <source>cut_ConnectByUSBOrBth</source>
        <translation>Collega tramite USB o Bluetooth</translation>
    </message>
    <message>
        <source>cut_SearchingDevice</source>
        <translation>Ricerca delle macchine</translation>
    </message>
    <message>
        <source>cut_SearchFailed</source>
        <translation>Nessuna macchina trovata</translation>
    </message>
    <message>
        <source>cut_MakeSurePowerOn</source>
        <translation>Assicurati che la macchina sia accesa</translation>
    </message>
    <message>
        <source>cut_USBConnect</source>
        <translation>Connessione USB</translation>
    </message>
    <message>
        <source>cut_MakeSureConnectLine</source>
        <translation>Assicurati che il cavo USB sia inserito a entrambe le estremità</translation>
    </message>
    <message>
        <source>cut_BluetoothConnect</source>
        <translation>Connessione Bluetooth</translation>
    </message>
    <message>
        <source>cut_MakeSureTurnOnBth</source>
        <translation>Assicurati che il Bluetooth sia attivo sulla macchina e su questo computer</translation>
    </message>
    <message>
        <source>cut_MakeSureVeryClose</source>
        <translation>Tieni la macchina vicino a questo computer</translation>
    </message>
    <message>
        <source>cut_DeviceMatch</source>
        <translation>Assicurati che la macchina sia compatibile con questo programma e che il sistema consenta l&apos;accesso Bluetooth</translation>
    </message>
    <message>
        <source>cut_NotWorkAbove</source>
        <translation>Nessuno di questi suggerimenti ha aiutato?</translation>
    </message>
    <message>
        <source>cut_ConnectFailed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>cut_FoundDevices</source>
        <translation>Macchine trovate</translation>
    </message>
    <message>
        <source>cut_BluetoothNotOpen</source>
        <translation>Il Bluetooth è disattivato</translation>
    </message>
    <message>
        <source>cut_TurnOnBluetooth</source>
        <translation>Attiva il Bluetooth su questo computer, poi cerca di nuovo</translation>
    </message>
    <message>
        <source>DeviceConnectionView</source>
        <translation>Collega una macchina</translation>
    </message>
    <message>
        <source>cut_MachineNotAnswering</source>
        <translation>La macchina non ha risposto come macchina T6, T7 o T8. Assicurati che sia una di queste e che sia accesa, oppure scegli un&apos;altra macchina: Cerca di nuovo elenca le macchine trovate.</translation>
    </message>
</context>
<context>
    <name>DeviceStatusTipsView</name>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Disconnetti macchina</translation>
    </message>
    <message>
        <source>cut_machine_disconnection_confirm</source>
        <translation>Disconnettendo la macchina si interrompe la realizzazione in corso. Disconnetterla?</translation>
    </message>
    <message>
        <source>cut_ConfirmDisconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>cut_ContinueToMake</source>
        <translation>Continua la realizzazione</translation>
    </message>
    <message>
        <source>cut_connect_device</source>
        <translation>La macchina è stata disconnessa. Ricollegala per continuare.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Ricollega</translation>
    </message>
    <message>
        <source>cut_machine_incompatible</source>
        <translation>La macchina non corrisponde</translation>
    </message>
    <message>
        <source>cut_newmachine_incompatible</source>
        <translation>La %1 appena collegata non corrisponde al materiale scelto per la %2. Ricollega la %2, oppure continua con la %1 e scegli di nuovo il materiale.</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>cut_Prompt</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>cut_ChangeDeviceMake</source>
        <translation>Collegando un&apos;altra macchina si interrompe la realizzazione in corso. Cambiare macchina?</translation>
    </message>
    <message>
        <source>cut_ConfirmChange</source>
        <translation>Cambia macchina</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>cut_newmachine_incompatible2</source>
        <translation>La %1 appena collegata non corrisponde al design preparato per la %2. Ricollega la %2, oppure continua con la %1 e prepara di nuovo il design.</translation>
    </message>
    <message>
        <source>cut_not_reconnect</source>
        <translation>Continua con questa macchina</translation>
    </message>
    <message>
        <source>cut_exittutorial</source>
        <translation>Esci dal tutorial</translation>
    </message>
</context>
<context>
    <name>Dll_Dialog</name>
    <message>
        <source>最小化</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>EditorTabPage</name>
    <message>
        <source>模板</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>AI功能</source>
        <translation>Strumenti IA</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>我的项目</source>
        <translation>I miei progetti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Realizza</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation>%1 non è disponibile in questa versione.</translation>
    </message>
</context>
<context>
    <name>EditorView</name>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Apri file...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>Immagini (*.png *.jpg *.bmp);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>新文件</source>
        <translation>Nuovo file</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>new file</source>
        <translation>Nuovo file</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeView</name>
    <message>
        <source>cut_Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>cut_FoundFirmwareForce</source>
        <translation>È disponibile un aggiornamento obbligatorio del firmware per la tua macchina. Aggiornala ora per continuare a usarla.</translation>
    </message>
    <message>
        <source>cut_FoundFirmwareOptional</source>
        <translation>È disponibile un nuovo firmware per la tua macchina. Tieni la macchina collegata e accesa durante l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>cut_LatestVersion</source>
        <translation>Ultima versione</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Aggiorna più tardi</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Aggiorna ora</translation>
    </message>
</context>
<context>
    <name>FontFileService</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Errore di rete. Controlla le impostazioni di rete.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Caricamento non riuscito. Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>FontMaterialApi</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Errore di rete. Controlla le impostazioni di rete.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Caricamento non riuscito. Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>FoundPrinterView</name>
    <message>
        <source>cut_NotFoundPrinterTitle</source>
        <translation>Nessuna stampante trovata</translation>
    </message>
    <message>
        <source>cut_NotFoundPrinterDesc</source>
        <translation>Controlla che la stampante sia accesa e collegata, poi cerca di nuovo.</translation>
    </message>
    <message>
        <source>cut_searchAgain</source>
        <translation>Cerca di nuovo</translation>
    </message>
    <message>
        <source>cut_connectprinter_searching</source>
        <translation>Ricerca delle stampanti...</translation>
    </message>
</context>
<context>
    <name>ImageDetailItem</name>
    <message>
        <source>cut_AddToCanvas</source>
        <translation>Aggiungi all&apos;area di lavoro</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ImageDetailWidget</name>
    <message>
        <source>cut_DeleteImage</source>
        <translation>Elimina immagine</translation>
    </message>
    <message>
        <source>cut_AddCanvas</source>
        <translation>Aggiungi all&apos;area di lavoro</translation>
    </message>
    <message>
        <source>cut_CopyId</source>
        <translation>%1 copiato</translation>
    </message>
</context>
<context>
    <name>ImageEditPageView</name>
    <message>
        <source>cut_ReplaceImage</source>
        <translation>Sostituisci immagine</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>cut_ReplaceModifiedImage</source>
        <translation>Sostituendo l&apos;immagine perderai le modifiche. Sostituirla?</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>cut_EffectGenerating</source>
        <translation>Rimozione dello sfondo…</translation>
    </message>
</context>
<context>
    <name>ImageFilterPageView</name>
    <message>
        <source>Sign in to see the pictures you keep in the cloud library.</source>
        <translation>Accedi per vedere le immagini della tua libreria nel cloud.</translation>
    </message>
    <message>
        <source>No cloud service is set up, so the cloud library cannot be listed.</source>
        <translation>Nessun servizio cloud è configurato, quindi la libreria nel cloud non può essere mostrata.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: %1</source>
        <translation>Impossibile mostrare la libreria nel cloud: %1</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server&apos;s answer could not be read.</source>
        <translation>Impossibile mostrare la libreria nel cloud: la risposta del server non è leggibile.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server refused.</source>
        <translation>Impossibile mostrare la libreria nel cloud: il server ha rifiutato la richiesta.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server refused (%1).</source>
        <translation>Impossibile mostrare la libreria nel cloud: il server ha rifiutato la richiesta (%1).</translation>
    </message>
    <message>
        <source>cut_Local</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>cut_UploadedImages</source>
        <translation>Immagini caricate</translation>
    </message>
    <message>
        <source>cut_DataEmpty</source>
        <translation>Qui non c&apos;è ancora nulla</translation>
    </message>
    <message>
        <source>cut_AddError</source>
        <translation>Non è stato possibile aggiungere l&apos;immagine all&apos;area di lavoro</translation>
    </message>
    <message>
        <source>cut_AddToCanvasSuccess</source>
        <translation>Aggiunta all&apos;area di lavoro</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>cut_DeleteUploadedTip</source>
        <translation>Eliminare questa immagine dalla libreria?</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>cut_DeleteFailed</source>
        <translation>Non è stato possibile eliminare l&apos;immagine</translation>
    </message>
    <message>
        <source>cut_filei_ssues</source>
        <translation>Non è stato possibile leggere il file. Controllalo e riprova.</translation>
    </message>
    <message>
        <source>cut_Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>cut_DeleSuccess</source>
        <translation>Eliminata</translation>
    </message>
    <message>
        <source>cut_NetworkError</source>
        <translation>Errore di rete, riprova</translation>
    </message>
    <message>
        <source>cut_Upload_failed</source>
        <translation>Caricamento non riuscito</translation>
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
        <translation>Il file immagine è danneggiato: manca una parte dell&apos;immagine.</translation>
    </message>
    <message>
        <source>The automatic cut-out service is not set up.</source>
        <translation>Il servizio di scontorno automatico non è configurato.</translation>
    </message>
    <message>
        <source>cut_LoadingImgFailed</source>
        <translation>Non è stato possibile caricare l&apos;immagine</translation>
    </message>
    <message>
        <source>cut_NetworkAbnormality</source>
        <translation>Errore di rete, controlla la connessione</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Conversione non riuscita</translation>
    </message>
</context>
<context>
    <name>ItemWarnFrame</name>
    <message>
        <source>cut_ChangePage</source>
        <translation>Modifica impostazioni</translation>
    </message>
    <message>
        <source>cut_AutoAdjust</source>
        <translation>Regola automaticamente</translation>
    </message>
</context>
<context>
    <name>KLCalibraWarningWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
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
        <translation>forme senza tipo di taglio</translation>
    </message>
    <message>
        <source>cut_NothingToContinue</source>
        <translation>Non c&apos;è ancora nessun design da continuare.</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Senza titolo*</translation>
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
        <translation>Aggiornamento della lingua...</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>cut_NotDeal</source>
        <translation>Impossibile elaborare</translation>
    </message>
    <message>
        <source>cut_ErrOperType</source>
        <translation>Questo tappetino non può realizzare: %1</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Stampa e taglia</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Taglio ondulato</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforazione</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Incavo</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Incisione</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Trasferimento foil</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Cordonatura</translation>
    </message>
    <message>
        <source>cut_print_mat_size</source>
        <translation>La carta stampata non va bene per questo tappetino</translation>
    </message>
    <message>
        <source>cut_LengthExceeds</source>
        <translation>Il design è troppo lungo per questo tappetino</translation>
    </message>
    <message>
        <source>cut_WidthExceeds</source>
        <translation>Il design è troppo largo per questo tappetino</translation>
    </message>
    <message>
        <source>cut_checkProject</source>
        <translation>Tutti gli elementi sono nascosti o sono linee guida. Mostra un elemento per realizzarlo.</translation>
    </message>
    <message>
        <source>cut_SizeLarge</source>
        <translation>Il design è più grande del tappetino</translation>
    </message>
    <message>
        <source>cut_AdjustMaterial</source>
        <translation>Adatta il design all&apos;area utile del tappetino: </translation>
    </message>
    <message>
        <source>cut_UnSupTypeTitle</source>
        <translation>Operazioni che questa macchina non può realizzare</translation>
    </message>
    <message>
        <source>cut_UnSupTypeTips</source>
        <translation>Questa macchina non può realizzare alcune operazioni del design. Continuare con tagli semplici al loro posto?</translation>
    </message>
    <message>
        <source>cut_ContinueToMake</source>
        <translation>Continua a realizzare</translation>
    </message>
    <message>
        <source>cut_UpgradeReconnect</source>
        <translation>Aggiorna o ricollega</translation>
    </message>
    <message>
        <source>上传短语失败，请重试</source>
        <translation>Caricamento della frase non riuscito, riprova</translation>
    </message>
    <message>
        <source>cut_ProjectSaveFailed</source>
        <translation>Non è stato possibile salvare il progetto</translation>
    </message>
    <message>
        <source>项目上传失败，请重试</source>
        <translation>Caricamento del progetto non riuscito, riprova</translation>
    </message>
    <message>
        <source>cut_NetworkAbnormality</source>
        <translation>Errore di rete, controlla la connessione e riprova</translation>
    </message>
    <message>
        <source>短语上传成功</source>
        <translation>Frase caricata</translation>
    </message>
    <message>
        <source>项目上传成功</source>
        <translation>Progetto caricato</translation>
    </message>
    <message>
        <source>短语上传失败，请重试</source>
        <translation>Caricamento della frase non riuscito, riprova</translation>
    </message>
    <message>
        <source>cut_ProjectSaveToCloud</source>
        <translation>Progetto salvato nel cloud</translation>
    </message>
    <message>
        <source>cut_ProjectSaveToLocal</source>
        <translation>Progetto salvato su questo computer</translation>
    </message>
    <message>
        <source>cut_ProjectPartlyRead</source>
        <translation>Una parte di questo progetto è danneggiata: sono stati aperti %1 dei suoi %2 elementi.</translation>
    </message>
    <message>
        <source>cut_ProjectUnreadable</source>
        <translation>Impossibile aprire questo progetto: il file è danneggiato.</translation>
    </message>
    <message>
        <source>cut_ProjectUnreadableTitle</source>
        <translation>Progetto danneggiato</translation>
    </message>
    <message>
        <source>cut_ProjectOpenPreviousCopy</source>
        <translation>Il file di questo progetto è danneggiato e non può essere aperto. Aprire la copia del salvataggio precedente?</translation>
    </message>
    <message>
        <source>cut_OpenPreviousCopy</source>
        <translation>Apri la copia precedente</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_SignInToSaveToCloud</source>
        <translation>Accedi per salvare nel cloud, oppure salva il design su questo computer.</translation>
    </message>
</context>
<context>
    <name>KLDeviceMgr</name>
    <message>
        <source>cut_DeviceConnected</source>
        <translation>Macchina collegata</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnected</source>
        <translation>Macchina disconnessa</translation>
    </message>
    <message>
        <source>cut_confirmmat_click</source>
        <translation>Dopo aver confermato il contenuto da tagliare, fai clic su [Avanti].</translation>
    </message>
    <message>
        <source>cut_MachineAnswersAs</source>
        <translation>La macchina collegata risponde come %1, non come %2, e resta in uso come %1. Per usare una %2, collega invece quella macchina.</translation>
    </message>
    <message>
        <source>cut_MachineDidNotAnswer</source>
        <translation>La macchina sul cavo non ha risposto come macchina T6, T7 o T8, quindi non è collegata. Per scegliere un&apos;altra macchina, fai clic su Collega macchina nella barra del titolo.</translation>
    </message>
</context>
<context>
    <name>KLDeviceSelection</name>
    <message>
        <source>cut_choose_machine</source>
        <translation>Seleziona la tua macchina</translation>
    </message>
    <message>
        <source>cut_enter_ferrow</source>
        <translation>Entra in Ferrow</translation>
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
        <translation>Gratis</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Nome del font</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>KLFontFilterWidget</name>
    <message>
        <source>cut_Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>cut_Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>cut_Stylize</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>cut_All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>cut_Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>cut_CommConfirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>KLFontWidget</name>
    <message>
        <source>cut_FavouritesNeedSignIn</source>
        <translation>I preferiti sono salvati nel tuo account: accedi o registrati, poi contrassegna di nuovo il font.</translation>
    </message>
    <message>
        <source>cut_Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>cut_CommClose</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>cut_SearchFonts</source>
        <translation>Cerca font</translation>
    </message>
    <message>
        <source>cut_CommClear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>cut_CSearch</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>cut_All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>cut_Collect</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>cut_RecentUsed</source>
        <translation>Usati di recente</translation>
    </message>
    <message>
        <source>cut_Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>cut_More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>cut_DataEmpty</source>
        <translation>Nessun dato</translation>
    </message>
    <message>
        <source>cut_LoadingFailed</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>cut_FontNetworkAbnormality</source>
        <translation>Errore di rete, per favore </translation>
    </message>
    <message>
        <source>cut_FontLoadingFailed</source>
        <translation>Caricamento non riuscito. Per favore </translation>
    </message>
    <message>
        <source>cut_FontNetworkRefresh</source>
        <translation>aggiorna</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>cut_FavoritesSuccess</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>cut_RemoveFavoritesSuccess</source>
        <translation>Rimosso dai preferiti</translation>
    </message>
    <message>
        <source>cut_FavoritesFailed</source>
        <translation>Aggiunta ai preferiti non riuscita</translation>
    </message>
    <message>
        <source>cut_RemoveFavoritesFailed</source>
        <translation>Rimozione dai preferiti non riuscita</translation>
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
        <translation>Caricamento...</translation>
    </message>
</context>
<context>
    <name>KLMachineCalibration</name>
    <message>
        <source>cut_Calibrating</source>
        <translation>Calibrazione in corso...</translation>
    </message>
    <message>
        <source>cut_Calibration_failed</source>
        <translation>Calibrazione non riuscita</translation>
    </message>
    <message>
        <source>cut_Calibrationsave</source>
        <translation>La calibrazione di Stampa e taglia è terminata. Le impostazioni sono salvate nella macchina.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_CheckMat</source>
        <translation>Rilevamento...</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>cut_CutAfterPrintCal</source>
        <translation>Calibrazione di Stampa e taglia</translation>
    </message>
    <message>
        <source>cut_CuttingToolCal</source>
        <translation>Calibrazione della lama</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Disconnetti macchina</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_Insert_pen</source>
        <translation>Inserisci la penna nel morsetto sinistro.</translation>
    </message>
    <message>
        <source>cut_KnifeBlade</source>
        <translation>Lama</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Errore del materiale</translation>
    </message>
    <message>
        <source>cut_Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>cut_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_Press</source>
        <translation>Premi il pulsante lampeggiante sulla macchina per continuare.</translation>
    </message>
    <message>
        <source>cut_PressT7</source>
        <translation>Premi [Avvio/Pausa] sulla macchina per continuare a tagliare.</translation>
    </message>
    <message>
        <source>cut_PresscontinueT7</source>
        <translation>Premi [Avvio/Pausa] sulla macchina per mettere in pausa il taglio.</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Ricollega</translation>
    </message>
    <message>
        <source>cut_Reposition</source>
        <translation>Riposiziona la lama</translation>
    </message>
    <message>
        <source>cut_ReturnToProject</source>
        <translation>Torna al progetto</translation>
    </message>
    <message>
        <source>cut_StartCal</source>
        <translation>Avvia calibrazione</translation>
    </message>
    <message>
        <source>cut_StartCal_T7</source>
        <translation>Premi il pulsante lampeggiante [Avvio/Pausa] sulla macchina.</translation>
    </message>
    <message>
        <source>cut_Stop</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>cut_best_line1</source>
        <translation>Osserva le linee tagliate e scegli il numero della linea tagliata meglio.</translation>
    </message>
    <message>
        <source>cut_best_line2</source>
        <translation>Scegli la linea migliore</translation>
    </message>
    <message>
        <source>cut_blade_seterror</source>
        <translation>Strumento errato nella macchina</translation>
    </message>
    <message>
        <source>cut_blade_seterror_guide</source>
        <translation>Nella macchina c&apos;è uno strumento diverso da quello richiesto da questa passata. Inserisci lo strumento «%1» nel portautensili come mostrato, poi ricomincia.</translation>
    </message>
    <message>
        <source>cut_bladeobstacles</source>
        <translation>1. Premi [Carica/Scarica] per rimuovere il tappetino di taglio
2. Riavvia la macchina
Se il problema persiste, contatta l&apos;assistenza clienti.</translation>
    </message>
    <message>
        <source>cut_btnclick_start</source>
        <translation>Premi il pulsante lampeggiante [Avvio] sulla macchina.</translation>
    </message>
    <message>
        <source>cut_calibration</source>
        <translation>Continua la calibrazione</translation>
    </message>
    <message>
        <source>cut_calibration_again</source>
        <translation>Calibra di nuovo</translation>
    </message>
    <message>
        <source>cut_calibration_cropblade_done_guide</source>
        <translation>La calibrazione della lama è terminata. Le impostazioni sono salvate nella macchina.</translation>
    </message>
    <message>
        <source>cut_calibration_cropblade_enterresult</source>
        <translation>Inserisci il risultato della calibrazione</translation>
    </message>
    <message>
        <source>cut_calibration_done</source>
        <translation>Calibrazione completata</translation>
    </message>
    <message>
        <source>cut_calibration_supported</source>
        <translation>La calibrazione non è disponibile per %1. Modelli supportati: %2</translation>
    </message>
    <message>
        <source>cut_check_calibration_result</source>
        <translation>Controlla le linee tagliate del quadrato sul foglio: il taglio coincide con il quadrato stampato?</translation>
    </message>
    <message>
        <source>cut_check_if</source>
        <translation>Controlla che la penna sia nel morsetto sinistro e che il foglio sia nell&apos;angolo in alto a sinistra del tappetino, poi riprova.</translation>
    </message>
    <message>
        <source>cut_clamp</source>
        <translation>Inserisci la lama a punta fine nel morsetto.</translation>
    </message>
    <message>
        <source>cut_click_next</source>
        <translation>Stampato. Scegli Avanti per continuare.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_cutError</source>
        <translation>1. Premi [Carica/Scarica] per rimuovere il tappetino di taglio
2. Libera l&apos;uscita del materiale
Se il problema persiste, contatta l&apos;assistenza clienti.</translation>
    </message>
    <message>
        <source>cut_cutError1</source>
        <translation>1. Premi il pulsante [Carica/Scarica] per scaricare il tappetino
2. Sostituiscilo con il tappetino %1</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Rilevata anomalia di taglio</translation>
    </message>
    <message>
        <source>cut_cutting_aligned</source>
        <translation>Sì, il taglio è allineato correttamente</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>cut_feedslot</source>
        <translation>Inserisci il tappetino nella fessura di alimentazione manuale.</translation>
    </message>
    <message>
        <source>cut_guide_title2</source>
        <translation>Prima di calibrare</translation>
    </message>
    <message>
        <source>cut_guide_title3</source>
        <translation>Posiziona il tappetino di taglio</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>in</translation>
    </message>
    <message>
        <source>cut_machine_disconnected</source>
        <translation>Collega una macchina per continuare.</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>La lunghezza del tappetino di taglio non corrisponde</translation>
    </message>
    <message>
        <source>cut_mat_intact_dir</source>
        <translation>Controlla che il tappetino sia integro e inserito nel verso giusto, poi caricalo di nuovo.</translation>
    </message>
    <message>
        <source>cut_material_error_card</source>
        <translation>La calibrazione non è terminata. Uscire comunque?</translation>
    </message>
    <message>
        <source>cut_needed</source>
        <translation>No, va regolato</translation>
    </message>
    <message>
        <source>cut_not_detected</source>
        <translation>Segni non trovati</translation>
    </message>
    <message>
        <source>cut_not_exit</source>
        <translation>Non chiudere il programma durante la calibrazione.</translation>
    </message>
    <message>
        <source>cut_not_supported</source>
        <translation>La calibrazione non è disponibile</translation>
    </message>
    <message>
        <source>cut_place_A4</source>
        <translation>Metti un foglio A4 bianco nell&apos;angolo in alto a sinistra del tappetino.</translation>
    </message>
    <message>
        <source>cut_press_load</source>
        <translation>Premi il pulsante [Carica/Scarica].</translation>
    </message>
    <message>
        <source>cut_press_load2</source>
        <translation>La macchina non ha trovato i segni del foglio. Controlla che il foglio stampato sia nell&apos;angolo in alto a sinistra del tappetino, poi carica di nuovo il tappetino.</translation>
    </message>
    <message>
        <source>cut_pressbtn_pause</source>
        <translation>Premi il pulsante di pausa sulla macchina per mettere in pausa.</translation>
    </message>
    <message>
        <source>cut_printDesc</source>
        <translation>Carica carta Letter o A4 nella stampante, poi scegli Invia alla stampante.</translation>
    </message>
    <message>
        <source>cut_print_calibration</source>
        <translation>Stampa il foglio di calibrazione</translation>
    </message>
    <message>
        <source>cut_print_send</source>
        <translation>Scegli Invia alla stampante per stampare il foglio di calibrazione.</translation>
    </message>
    <message>
        <source>cut_printed_calibration</source>
        <translation>Ho stampato il foglio</translation>
    </message>
    <message>
        <source>cut_radius_out_of_range</source>
        <translation>L&apos;offset della lama corretto è fuori da quanto accetta la macchina. La macchina mantiene il valore attuale; calibra di nuovo.</translation>
    </message>
    <message>
        <source>cut_right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>cut_selectBestLetter</source>
        <translation>Scegli la lettera della linea migliore</translation>
    </message>
    <message>
        <source>cut_send</source>
        <translation>Invia alla stampante</translation>
    </message>
    <message>
        <source>cut_setblader1</source>
        <translation>Inserisci la lama di taglio nel morsetto destro.</translation>
    </message>
    <message>
        <source>cut_setblader2</source>
        <translation>Metti il foglio di calibrazione A4 stampato nell&apos;angolo in alto a sinistra del tappetino.</translation>
    </message>
    <message>
        <source>cut_top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>cut_unrecognized</source>
        <translation>Controlla se nel morsetto destro è inserita una lama.
In caso affermativo, puoi premere il pulsante lampeggiante [Avvio] per continuare a tagliare, perché la lama non riconosciuta non influisce sul taglio.</translation>
    </message>
    <message>
        <source>cut_unrecognized_title</source>
        <translation>Lama non riconosciuta</translation>
    </message>
    <message>
        <source>cut_upperleft_calibration_table</source>
        <translation>Metti il foglio di calibrazione stampato nell&apos;angolo in alto a sinistra del tappetino.</translation>
    </message>
    <message>
        <source>cut_markScanUnusable</source>
        <translation>La macchina non è riuscita a leggere i segni del foglio stampato, quindi non è stato tagliato nulla. Controlla che il foglio sia ben steso sul tappetino con i segni scoperti, poi ricomincia.</translation>
    </message>
    <message>
        <source>cut_markOffsetOutOfRange</source>
        <translation>Lo scostamento dei segni della macchina e le linee scelte danno un valore che la macchina non accetta, quindi non le è stato inviato nulla. Controlla il numero e la lettera scelti, oppure stampa il foglio e ricomincia.</translation>
    </message>
</context>
<context>
    <name>KLMainFrame</name>
    <message>
        <source>cut_LatestVer</source>
        <translation>La tua macchina ha già il firmware più recente</translation>
    </message>
    <message>
        <source>cut_FirmwareCheckFailed</source>
        <translation>Impossibile verificare la presenza di nuovo firmware. Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>KLMainWindow</name>
    <message>
        <source>cut_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>cut_TabsLockedInGuide</source>
        <translation>Completa prima il tutorial per usare queste schede</translation>
    </message>
    <message>
        <source>cut_ConnectedDevice</source>
        <translation>Collega macchina</translation>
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
        <translation>Realizza</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Senza titolo*</translation>
    </message>
    <message>
        <source>cut_Manual</source>
        <translation>Manuale della macchina</translation>
    </message>
    <message>
        <source>cut_AllCompleted</source>
        <translation>Tutto fatto</translation>
    </message>
    <message>
        <source>cut_SignInNotAvailable</source>
        <translation>L&apos;accesso non è ancora disponibile in questa versione</translation>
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
        <translation>Realizza</translation>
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
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>cut_EnterProjectName</source>
        <translation>Inserisci un nome per il progetto</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>cut_ProjectName</source>
        <translation>Nome del progetto</translation>
    </message>
    <message>
        <source>cut_SaveLocation</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <source>cut_Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>cut_Local</source>
        <translation>Questo computer</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_CommConfirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Senza titolo*</translation>
    </message>
</context>
<context>
    <name>KLSaveTipDialog</name>
    <message>
        <source>cut_CommClose</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_CommPrompt</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>cut_ReplaceOldSameProject</source>
        <translation>Esiste già un progetto con questo nome. Sostituirlo o salvarne una copia?</translation>
    </message>
    <message>
        <source>cut_CreateCopy</source>
        <translation>Salva una copia</translation>
    </message>
    <message>
        <source>cut_Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>cut_SaveFailedMsg</source>
        <translation>Non è stato possibile salvare il progetto. Salvare di nuovo o chiudere senza salvare?</translation>
    </message>
    <message>
        <source>cut_SaveAgain</source>
        <translation>Salva di nuovo</translation>
    </message>
    <message>
        <source>cut_ContinueToClose</source>
        <translation>Chiudi comunque</translation>
    </message>
</context>
<context>
    <name>KLSetting</name>
    <message>
        <source>cut_Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>cut_chooseimage</source>
        <translation>Scegli un&apos;immagine</translation>
    </message>
    <message>
        <source>Images (*.png *.jpeg *.jpg *.jpe)</source>
        <translation>Immagini (*.png *.jpeg *.jpg *.jpe)</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Salvataggio non riuscito. Riprova.</translation>
    </message>
    <message>
        <source>cut_VisitorMaterialsMoved</source>
        <translation>%1 (per la %2) spostati nel tuo account. Accedi per ritrovarli lì.</translation>
    </message>
    <message>
        <source>cut_SaveAnswerUnclear</source>
        <translation>Salvato su questo computer. La risposta del servizio non è leggibile, quindi il tuo account potrebbe già contenere questo materiale: controlla l&apos;elenco prima di salvarlo di nuovo.</translation>
    </message>
</context>
<context>
    <name>KLSettingsHost</name>
    <message>
        <source>cut_onMatGeneral</source>
        <translation>Tappetino standard</translation>
    </message>
    <message>
        <source>cut_long</source>
        <translation>Tappetino lungo</translation>
    </message>
    <message>
        <source>cut_short</source>
        <translation>Tappetino corto</translation>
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
        <translation>Passa all&apos;editor di etichette</translation>
    </message>
    <message>
        <source>The N8 label machine works in the label editor: the program restarts in it, and the open design closes.</source>
        <translation>La macchina per etichette N8 funziona nell&apos;editor di etichette: il programma si riavvia in esso e il progetto aperto si chiude.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>KLUserInfoViewMgr</name>
    <message>
        <source>cut_SignOutNotKept</source>
        <translation>Sei uscito, ma non è stato possibile rimuovere l&apos;accesso salvato da questo computer: non si può scrivere nel suo file o nella sua cartella.</translation>
    </message>
    <message>
        <source>cut_HelpCentreNotAvailable</source>
        <translation>Il centro assistenza non è disponibile</translation>
    </message>
    <message>
        <source>cut_calibration_supported</source>
        <translation>%1 non supporta questa calibrazione. Modelli supportati: %2</translation>
    </message>
    <message>
        <source>cut_not_supported</source>
        <translation>Non supportato</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Ricollega</translation>
    </message>
    <message>
        <source>cut_LatestVer</source>
        <translation>Il firmware è aggiornato</translation>
    </message>
    <message>
        <source>cut_FirmwareCheckFailed</source>
        <translation>Impossibile verificare la presenza di nuovo firmware. Riprova più tardi.</translation>
    </message>
    <message>
        <source>cut_chooseimage</source>
        <translation>Scegli immagini</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>cut_NoUpdateService</source>
        <translation>Nessun servizio di aggiornamento è configurato, quindi non sono stati cercati aggiornamenti.</translation>
    </message>
    <message>
        <source>cut_UpdateServiceNotSecure</source>
        <translation>L&apos;indirizzo del servizio di aggiornamento non è sicuro (https), quindi non sono stati cercati aggiornamenti.</translation>
    </message>
    <message>
        <source>cut_UpdateCheckFailed</source>
        <translation>La ricerca di aggiornamenti non ha ricevuto risposta. Riprova più tardi.</translation>
    </message>
    <message>
        <source>cut_NewVersionNoDownload</source>
        <translation>È uscita la versione %1, ma non può essere scaricata da qui. Scaricala dal sito ufficiale.</translation>
    </message>
</context>
<context>
    <name>CutLayerWarnWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Fatto</translation>
    </message>
    <message>
        <source>cut_Unload</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>cut_Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>cut_Start</source>
        <translation>Avvia</translation>
    </message>
</context>
<context>
    <name>MakeCustomMaterItem</name>
    <message>
        <source>cut_Brush</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Lama standard</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
</context>
<context>
    <name>MakeCustomMaterWidget</name>
    <message>
        <source>cut_MachineConnection</source>
        <translation>Macchina collegata:</translation>
    </message>
    <message>
        <source>cut_CustomMaterials</source>
        <translation>Materiali personalizzati</translation>
    </message>
    <message>
        <source>cut_AddNewMater</source>
        <translation>Aggiungi materiale</translation>
    </message>
    <message>
        <source>cut_MaterName</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>cut_CuttingPressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>cut_MultipleCuts</source>
        <translation>Passate</translation>
    </message>
    <message>
        <source>cut_ToolType</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>cut_NewMater</source>
        <translation>Nuovo materiale</translation>
    </message>
    <message>
        <source>cut_DefineTheMaterialName</source>
        <translation>Dai un nome al materiale</translation>
    </message>
    <message>
        <source>cut_EnterMaterialName</source>
        <translation>Nome del materiale</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>cut_CustomMater</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>cut_NamingDuplicates</source>
        <translation>Esiste già un materiale con questo nome</translation>
    </message>
</context>
<context>
    <name>MakeAllMaterSet</name>
    <message>
        <source>cut_AllMater</source>
        <translation>Tutti i materiali</translation>
    </message>
    <message>
        <source>cut_Bookmarked</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>cut_Compatible</source>
        <translation>Compatibili</translation>
    </message>
    <message>
        <source>cut_Search</source>
        <translation>Parole chiave</translation>
    </message>
    <message>
        <source>cut_SearchContent</source>
        <translation>Contenuto della ricerca</translation>
    </message>
    <message>
        <source>cut_MaterSet</source>
        <translation>Impostazioni del materiale</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>cut_CustomMater</source>
        <translation>Materiali personalizzati</translation>
    </message>
    <message>
        <source>cut_ThereAreCurrentlyNoCollection</source>
        <translation>Non hai ancora materiali nei preferiti. Aggiungi i materiali ai preferiti per ritrovarli qui.</translation>
    </message>
    <message>
        <source>cut_ThisMaterialIsNotCompatible</source>
        <translation>Materiale non compatibile</translation>
    </message>
    <message>
        <source>cut_YouCanCollectUpTo10Materials</source>
        <translation>Puoi aggiungere al massimo 10 materiali ai preferiti.</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Penna</translation>
    </message>
</context>
<context>
    <name>MakeExecItem</name>
    <message>
        <source>cut_Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Dimensione: </translation>
    </message>
    <message>
        <source>Step: Select a printer, print the image, and then cut it</source>
        <translation>Passaggio: seleziona una stampante, stampa l&apos;immagine e poi tagliala</translation>
    </message>
    <message>
        <source>Send to print</source>
        <translation>Invia in stampa</translation>
    </message>
    <message>
        <source>I have printed</source>
        <translation>Ho stampato</translation>
    </message>
    <message>
        <source>cut_MaterSet</source>
        <translation>Impostazioni del materiale</translation>
    </message>
    <message>
        <source>cut_Bookmarked</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Popolari</translation>
    </message>
    <message>
        <source>cut_AllMater</source>
        <translation>Tutti i materiali</translation>
    </message>
    <message>
        <source>Pressure Value</source>
        <translation>Valore di pressione</translation>
    </message>
    <message>
        <source>Loading tools and materials</source>
        <translation>Caricamento di strumenti e materiali</translation>
    </message>
    <message>
        <source>Edit Tool</source>
        <translation>Modifica strumento</translation>
    </message>
    <message>
        <source>Loading fine cutting heads in the clamp</source>
        <translation>Inserisci la lama a punta fine nel morsetto</translation>
    </message>
    <message>
        <source>Adding materials to the machine</source>
        <translation>Carica il materiale nella macchina</translation>
    </message>
    <message>
        <source>Prepared: Fine blade</source>
        <translation>Pronto: lama a punta fine</translation>
    </message>
    <message>
        <source>Press the start button</source>
        <translation>Premi il pulsante di avvio</translation>
    </message>
    <message>
        <source>Automatically set the cutting speed by pressing the flashing start button</source>
        <translation>Premi il pulsante di avvio lampeggiante per impostare automaticamente la velocità di taglio</translation>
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
        <translation>nero</translation>
    </message>
    <message>
        <source>Load </source>
        <translation>Inserisci la penna (</translation>
    </message>
    <message>
        <source> brush in folder</source>
        <translation>) nel supporto</translation>
    </message>
    <message>
        <source>cut_ThereAreCurrentlyNoCollection</source>
        <translation>Non hai ancora materiali nei preferiti. Aggiungi i materiali ai preferiti per ritrovarli qui.</translation>
    </message>
    <message>
        <source>Material set to: </source>
        <translation>Materiale impostato: </translation>
    </message>
</context>
<context>
    <name>KLStartupPage</name>
    <message>
        <source>cut_Checkingupdate</source>
        <translation>Ricerca di aggiornamenti</translation>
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
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>cut_ChangeLanguageContent</source>
        <translation>La nuova lingua sarà attiva dopo il riavvio di Ferrow.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>cut_SwitchLanguageRestart</source>
        <translation>Riavvia ora</translation>
    </message>
</context>
<context>
    <name>KLT6PrintView</name>
    <message>
        <source>cut_Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>cut_TagAdded</source>
        <translation>Segni di registro aggiunti</translation>
    </message>
    <message>
        <source>cut_TagAddedDesc</source>
        <translation>La pagina viene stampata con segni di registro; la macchina li legge prima di tagliare.</translation>
    </message>
    <message>
        <source>cut_ConnectPrinter</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>打印尺寸</source>
        <translation>Dimensione di stampa</translation>
    </message>
    <message>
        <source>cut_Copies</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>cut_PrintCheck</source>
        <translation>Controlla la stampa</translation>
    </message>
    <message>
        <source>cut_PrintCheckDesc</source>
        <translation>Assicurati che i segni di registro siano stampati in modo nitido e completo.</translation>
    </message>
    <message>
        <source>cut_Reprint</source>
        <translation>Stampa di nuovo</translation>
    </message>
    <message>
        <source>cut_Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>cut_SelectPrinter</source>
        <translation>Seleziona una stampante</translation>
    </message>
    <message>
        <source>cut_PrintCheckDescT6</source>
        <translation>Assicurati che i segni di registro siano stampati in modo nitido, poi metti il foglio sul tappetino.</translation>
    </message>
    <message>
        <source>cut_PrintCheckDescT7</source>
        <translation>Assicurati che i segni di registro siano stampati in modo nitido, poi carica il foglio nella macchina.</translation>
    </message>
    <message>
        <source>cut_printedDesc3</source>
        <translation>Controlla il foglio stampato</translation>
    </message>
    <message>
        <source>cut_printedDesc1</source>
        <translation>Quando carichi il foglio, allinea la linea centrale stampata con il centro della macchina.</translation>
    </message>
    <message>
        <source>cut_printedDesc2</source>
        <translation>Carica il foglio stampato dritto nella macchina, con i segni in avanti.</translation>
    </message>
    <message>
        <source>cut_printedTips</source>
        <translation>La pagina viene stampata con segni di registro e una linea centrale per il caricamento.</translation>
    </message>
    <message>
        <source>cut_printedTips1</source>
        <translation>La pagina viene stampata con segni di registro; la macchina li legge prima di tagliare.</translation>
    </message>
    <message>
        <source>cut_Printing</source>
        <translation>Stampa in corso</translation>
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
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
</context>
<context>
    <name>KLWarningWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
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
        <translation>I tutorial sono qui ogni volta che ti servono</translation>
    </message>
    <message>
        <source>cut_finishdesign_clickmake</source>
        <translation>Design finito? Fai clic su Realizza</translation>
    </message>
    <message>
        <source>cut_SelectPlate_guide</source>
        <translation>Scegli il tappetino che usi</translation>
    </message>
    <message>
        <source>cut_clikeconfirm_nextstep</source>
        <translation>Fai clic su Conferma per continuare</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLBubbleWidget</name>
    <message>
        <source>cut_Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLFontCard</name>
    <message>
        <source>cut_CFree</source>
        <translation>Gratis</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLLineEditInputName</name>
    <message>
        <source>cut_CommClear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>cut_CProjectNameLimit</source>
        <translation>Il nome può contenere al massimo %1 caratteri</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLLineEditSearch</name>
    <message>
        <source>cut_CommClear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>cut_CSearch</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLMaskWidgetBase</name>
    <message>
        <source>cut_skip</source>
        <translation>Salta</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLToast</name>
    <message>
        <source>check</source>
        <translation>Vedi</translation>
    </message>
</context>
<context>
    <name>LayerCtrlFrame</name>
    <message>
        <source>cut_ViewTutorial</source>
        <translation>Guarda il tutorial</translation>
    </message>
    <message>
        <source>cut_ViewTutorials</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>cut_layer</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>cut_colorSync</source>
        <translation>Sincronizzazione colori</translation>
    </message>
    <message>
        <source>cut_LongPressAndDrag</source>
        <translation>Tieni premuto un elemento e trascinalo in un altro colore</translation>
    </message>
    <message>
        <source>cut_DeleteImage</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>cut_DeleteLayerFromCanvas</source>
        <translation>Elimina dall&apos;area di lavoro i livelli selezionati</translation>
    </message>
    <message>
        <source>cut_GroupLayers</source>
        <translation>Raggruppa</translation>
    </message>
    <message>
        <source>cut_MergeMultipleLayers</source>
        <translation>Raggruppa i livelli selezionati in uno solo</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>cut_UngroupLayerMultipleLayers</source>
        <translation>Dividi il gruppo nei suoi livelli</translation>
    </message>
    <message>
        <source>cut_CopyAndPaste</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>cut_CopyLayerToCanvas</source>
        <translation>Duplica nell&apos;area di lavoro i livelli selezionati</translation>
    </message>
    <message>
        <source>cut_Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_UndoPrevious</source>
        <translation>Annulla l&apos;ultimo passaggio</translation>
    </message>
    <message>
        <source>cut_Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>cut_RedoUndone</source>
        <translation>Ripeti il passaggio annullato</translation>
    </message>
    <message>
        <source>cut_slice</source>
        <translation>Suddividi</translation>
    </message>
    <message>
        <source>cut_PlaceholderSlice</source>
        <translation>Taglia le forme selezionate dove si sovrappongono</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>cut_PlaceholderMerge</source>
        <translation>Combina le forme selezionate in un unico contorno</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>cut_PlaceholderAttach</source>
        <translation>Tieni insieme al loro posto sul tappetino i livelli selezionati</translation>
    </message>
    <message>
        <source>cut_flat</source>
        <translation>Appiattisci</translation>
    </message>
    <message>
        <source>cut_PlaceholderFlatten</source>
        <translation>Stampa i livelli selezionati come un&apos;unica immagine e taglia il suo contorno</translation>
    </message>
    <message>
        <source>cut_Separate</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>cut_unFlatten</source>
        <translation>Annulla appiattimento</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Stampa e taglia</translation>
    </message>
    <message>
        <source>cut_weld</source>
        <translation>Salda</translation>
    </message>
    <message>
        <source>cut_weld_explain</source>
        <translation>Unisci le forme selezionate in un unico contorno; dove si sovrappongono, le linee interne spariscono</translation>
    </message>
    <message>
        <source>cut_unify</source>
        <translation>Unifica</translation>
    </message>
    <message>
        <source>cut_unify_explain</source>
        <translation>Rendi le forme selezionate un&apos;unica forma che conserva ogni contorno</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Sottrai</translation>
    </message>
    <message>
        <source>cut_subtract_explain</source>
        <translation>Ritaglia le forme superiori da quella più in basso</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Interseca</translation>
    </message>
    <message>
        <source>cut_intersect_explain</source>
        <translation>Mantieni solo la parte in cui le forme selezionate si sovrappongono</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Escludi</translation>
    </message>
    <message>
        <source>cut_differenceSet_explain</source>
        <translation>Mantieni solo le parti in cui le forme selezionate non si sovrappongono</translation>
    </message>
    <message>
        <source>cut_UndoDifferrnce</source>
        <translation>Annulla esclusione</translation>
    </message>
    <message>
        <source>cut_UndoMerge</source>
        <translation>Annulla l&apos;unione</translation>
    </message>
    <message>
        <source>cut_mergeLayers</source>
        <translation>Unisci livelli</translation>
    </message>
    <message>
        <source>cut_UndoUnification</source>
        <translation>Annulla unificazione</translation>
    </message>
    <message>
        <source>cut_UndoSub</source>
        <translation>Annulla sottrazione</translation>
    </message>
    <message>
        <source>cut_UndoIntersect</source>
        <translation>Annulla intersezione</translation>
    </message>
    <message>
        <source>cut_UndoMultiple</source>
        <translation>Annulla unione</translation>
    </message>
</context>
<context>
    <name>LayerCtrlFrameItem</name>
    <message>
        <source>cut_Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>cut_Unhide</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>cut_Drop</source>
        <translation>Trascina in un altro colore</translation>
    </message>
    <message>
        <source>cut_Reeor</source>
        <translation>Questo livello non può essere realizzato così com&apos;è</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Stampa e taglia</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Taglio ondulato</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforazione</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Incavo</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Incisione</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Trasferimento foil</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Cordonatura</translation>
    </message>
    <message>
        <source>cut_NoSupported</source>
        <translation> non può realizzare questo livello</translation>
    </message>
    <message>
        <source>cut_And</source>
        <translation> non può realizzare: </translation>
    </message>
    <message>
        <source>cut_NotMatch</source>
        <translation>. Scegli un altro tipo di taglio per questo livello.</translation>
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
        <translation>Il livello è più grande del suo tappetino o della sua area di stampa. Può misurare al massimo %1.</translation>
    </message>
    <message>
        <source>cut_SizeLarge</source>
        <translation>Il livello è troppo grande</translation>
    </message>
</context>
<context>
    <name>LeftExpandPanel</name>
    <message>
        <source>推荐模版</source>
        <translation>Modelli consigliati</translation>
    </message>
    <message>
        <source>面板</source>
        <translation>Pannello</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>「%1」内容区</source>
        <translation>Contenuto di %1</translation>
    </message>
    <message>
        <source>This panel&apos;s content is not available in this version.</source>
        <translation>Il contenuto di questo pannello non è disponibile in questa versione.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Switch to the cutting mode</source>
        <translation>Passa alla modalità di taglio</translation>
    </message>
    <message>
        <source>画布</source>
        <translation>Area di lavoro</translation>
    </message>
    <message>
        <source>Switching to %1 restarts the program in its cutting mode. The label editor closes with its %2 open tabs, and their labels are lost: this version cannot save labels.</source>
        <translation>Passando a %1 il programma si riavvia nella modalità di taglio. L&apos;editor di etichette si chiude con le sue %2 schede aperte e le etichette vanno perse: questa versione non può salvare etichette.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Close the label editor</source>
        <translation>Chiudi l&apos;editor di etichette</translation>
    </message>
    <message>
        <source>The label editor closes, and the labels of its open tabs are lost: this version cannot save labels.</source>
        <translation>L&apos;editor di etichette si chiude e le etichette delle sue schede aperte vanno perse: questa versione non può salvare etichette.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>QuestionPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MakeEditPlateWidget</name>
    <message>
        <source>cut_EditMat</source>
        <translation>Modifica tappetino</translation>
    </message>
    <message>
        <source>cut_EditMaterial</source>
        <translation>Sposta e ruota gli oggetti su questo tappetino.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>MakeHideElementListFrame</name>
    <message>
        <source>cut_HideMaterial</source>
        <translation>Oggetti nascosti</translation>
    </message>
    <message>
        <source>cut_SelectHideMaterial</source>
        <translation>Seleziona gli oggetti da mostrare di nuovo sul tappetino.</translation>
    </message>
    <message>
        <source>cut_Unhide</source>
        <translation>Mostra</translation>
    </message>
</context>
<context>
    <name>MakeMirrorTipFrame</name>
    <message>
        <source>cut_OpenMirror</source>
        <translation>Tagli materiale termoadesivo o un altro materiale rovesciato? Attiva Specchia per questo tappetino.</translation>
    </message>
</context>
<context>
    <name>MakePageWindow</name>
    <message>
        <source>cut_CutDataRefused</source>
        <translation>Alcune forme di questo tappetino non si sono potute convertire in dati di taglio, quindi nulla di questo tappetino viene inviato alla macchina. Torna all&apos;area di lavoro, controlla le forme (dimensioni e posizione) e premi di nuovo Realizza.</translation>
    </message>
    <message>
        <source>cut_CutDataRefusedTitle</source>
        <translation>Il tappetino non si può tagliare</translation>
    </message>
    <message>
        <source>cut_NothingToCutTitle</source>
        <translation>Niente da tagliare</translation>
    </message>
    <message>
        <source>cut_NothingToCut</source>
        <translation>Nessuna forma su questo tappetino ha un&apos;operazione che la macchina esegue: le forme senza tipo di taglio non vengono realizzate. Torna all&apos;area di lavoro, assegna loro un tipo di taglio (Taglio, Penna, ...) e premi di nuovo Realizza.</translation>
    </message>
    <message>
        <source>cut_PressCalibrationNotYet</source>
        <translation>La calibrazione della pressione della lama non è ancora disponibile in questa versione. Scegli Salta la calibrazione per tagliare ora.</translation>
    </message>
    <message>
        <source>cut_MatCount</source>
        <translation>Numero di tappetini</translation>
    </message>
    <message>
        <source>cut_NumberOfMake</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>cut_mat_Pad_settings</source>
        <translation>Impostazioni del tappetino</translation>
    </message>
    <message>
        <source>cut_Hidden</source>
        <translation>Nascosto</translation>
    </message>
    <message>
        <source>cut_Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>cut_confirmmat_click</source>
        <translation>Controlla i tappetini, poi fai clic su Avanti</translation>
    </message>
    <message>
        <source>cut_ConfirmAction</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>cut_UndoOperation</source>
        <translation>Le modifiche ai tappetini (tappetini specchiati, elementi nascosti, spostati o modificati) andranno perse. Continuare?</translation>
    </message>
    <message>
        <source>cut_acknowledge</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Nessuna macchina collegata</translation>
    </message>
    <message>
        <source>cut_machine_disconnected</source>
        <translation>Collega una macchina per continuare.</translation>
    </message>
    <message>
        <source>cut_NewBeginTip_DeviceDisconnect</source>
        <translation>Il tutorial riprende non appena viene collegata una macchina.</translation>
    </message>
    <message>
        <source>cut_UpgradeReconnect</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>cut_exittutorial</source>
        <translation>Esci dal tutorial</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_FinePointBlade</source>
        <translation>Lama a punta fine</translation>
    </message>
    <message>
        <source>cut_DeepPointBlade</source>
        <translation>Lama per taglio profondo</translation>
    </message>
    <message>
        <source>cut_KnifeBlade</source>
        <translation>Lama</translation>
    </message>
    <message>
        <source>cut_RotaryBlade</source>
        <translation>Lama rotante</translation>
    </message>
    <message>
        <source>cut_WavyBlade</source>
        <translation>Lama ondulata</translation>
    </message>
    <message>
        <source>cut_PerforationBlade</source>
        <translation>Lama per perforazione</translation>
    </message>
    <message>
        <source>cut_SingleScoringWheel</source>
        <translation>Rotella per cordonatura singola</translation>
    </message>
    <message>
        <source>cut_DoubleScoringWheel</source>
        <translation>Rotella per cordonatura doppia</translation>
    </message>
    <message>
        <source>cut_EngraveTool</source>
        <translation>Strumento per incisione</translation>
    </message>
    <message>
        <source>cut_DebossTool</source>
        <translation>Strumento per incavo</translation>
    </message>
    <message>
        <source>cut_blade_seterror</source>
        <translation>Strumento errato nella macchina</translation>
    </message>
    <message>
        <source>cut_blade_seterror_guide</source>
        <translation>Nella macchina c&apos;è uno strumento diverso da quello richiesto da questa passata. Inserisci lo strumento «%1» nel portautensili come mostrato, poi ricomincia.</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>2</source>
        <translation>La macchina è cambiata: il design viene preparato di nuovo per essa.</translation>
    </message>
    <message>
        <source>cut_machine_notcompatible</source>
        <translation>Questa macchina non può realizzare il design</translation>
    </message>
    <message>
        <source>cut_machine_notcompatible_explain</source>
        <translation>Il design usa uno strumento che questa macchina non accetta. Collega una macchina che lo supporti oppure cambia gli strumenti del design.</translation>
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
        <translation>La lunghezza del tappetino di taglio non corrisponde</translation>
    </message>
    <message>
        <source>cut_cutError1</source>
        <translation>1. Premi il pulsante [Carica/Scarica] per scaricare il tappetino
2. Sostituiscilo con il tappetino %1</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>cut_CheckMat</source>
        <translation>Rilevamento...</translation>
    </message>
    <message>
        <source>cut_unrecognized_title</source>
        <translation>Lama non riconosciuta</translation>
    </message>
    <message>
        <source>cut_unrecognized</source>
        <translation>Controlla se nel morsetto destro è inserita una lama.
In caso affermativo, puoi premere il pulsante lampeggiante [Avvio] per continuare a tagliare, perché la lama non riconosciuta non influisce sul taglio.</translation>
    </message>
    <message>
        <source>cut_Reposition</source>
        <translation>Riposiziona la lama</translation>
    </message>
    <message>
        <source>cut_Presscontinue</source>
        <translation>Premi [Avvio] per continuare</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Rilevata anomalia di taglio</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>Errore del motore dell&apos;asse X</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Errore del motore dell&apos;asse Y</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Errore del materiale</translation>
    </message>
    <message>
        <source>cut_MaterialMissCentre</source>
        <translation>Assicurati che il tappetino sia completo, integro e posizionato nel verso giusto.</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>La macchina ha un malfunzionamento e non può funzionare normalmente. Contatta l&apos;assistenza clienti. (Errore: la lama ha superato il limite positivo dell&apos;asse X.)</translation>
    </message>
    <message>
        <source>cut_Cutting_Tips</source>
        <translation>Suggerimenti per il taglio</translation>
    </message>
    <message>
        <source>cut_Cutting_Content</source>
        <translation>Per ottenere i migliori risultati, esegui prima la calibrazione della pressione della lama.
Se scegli di saltare la calibrazione, assicurati che:
1. il materiale sia di marca Ferrow;
2. il materiale usato corrisponda esattamente a quello scelto nell&apos;app.</translation>
    </message>
    <message>
        <source>cut_DontTip</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>cut_Skip_Calibration</source>
        <translation>Salta la calibrazione</translation>
    </message>
    <message>
        <source>cut_Blade_pressure</source>
        <translation>Calibrazione della pressione della lama</translation>
    </message>
    <message>
        <source>cut_unplaced_title</source>
        <translation>Segni del sensore non rilevati sul materiale.</translation>
    </message>
    <message>
        <source>cut_unplaced_printpaper</source>
        <translation>1. Premi [Carica/Scarica] per rimuovere il tappetino di taglio
2. Stampa di nuovo
Se il problema persiste, contatta l&apos;assistenza clienti.</translation>
    </message>
    <message>
        <source>cut_cutError</source>
        <translation>1. Premi [Carica/Scarica] per rimuovere il tappetino di taglio
2. Libera l&apos;uscita del materiale
Se il problema persiste, contatta l&apos;assistenza clienti.</translation>
    </message>
    <message>
        <source>cut_settingOutOfRange</source>
        <translation>Il valore «%1» di %2 è fuori da quanto accettano il materiale e la macchina (da %3 a %4), quindi non è stato inviato nulla alla macchina.
Controlla le impostazioni del materiale, poi ricomincia.</translation>
    </message>
    <message>
        <source>cut_settingPressure</source>
        <translation>pressione</translation>
    </message>
    <message>
        <source>cut_settingSpeed</source>
        <translation>velocità</translation>
    </message>
    <message>
        <source>cut_machineSilent</source>
        <translation>La macchina non comunica da molto tempo l&apos;avanzamento del lavoro, quindi il lavoro è stato interrotto.
Controlla la macchina e il tappetino di taglio, poi avvia di nuovo il lavoro.</translation>
    </message>
    <message>
        <source>cut_packetRefused</source>
        <translation>La macchina non ha accettato una parte del lavoro, quindi il lavoro è stato interrotto e non è stato inviato altro.
Premi [Carica/Scarica] per rimuovere il tappetino di taglio, poi avvia di nuovo il lavoro.</translation>
    </message>
    <message>
        <source>cut_bladeobstacles</source>
        <translation>1. Premi [Carica/Scarica] per rimuovere il tappetino di taglio
2. Riavvia la macchina
Se il problema persiste, contatta l&apos;assistenza clienti.</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>MakePrintSetWidget</name>
    <message>
        <source>cut_Count</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>cut_AddBorder</source>
        <translation>Aggiungi un bordo</translation>
    </message>
    <message>
        <source>cut_UsingSystemDialogs</source>
        <translation>Usa la finestra di stampa del sistema</translation>
    </message>
    <message>
        <source>cut_Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>File PDF (*.pdf);;Tutti i file (*)</translation>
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
        <translation>Base</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Penna</translation>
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
        <translation>La macchina non realizza nulla delle forme su questo tappetino (%1). Assegna loro un tipo di taglio nell&apos;area di lavoro.</translation>
    </message>
    <message>
        <source>cut_NothingToCutTitle</source>
        <translation>Niente da tagliare</translation>
    </message>
    <message>
        <source>cut_NoCutType</source>
        <translation>Nessun tipo di taglio</translation>
    </message>
    <message>
        <source>cut_mat_stepnumber</source>
        <translation>Tappetino %1</translation>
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
        <translation>Senza tappetino</translation>
    </message>
    <message>
        <source>cut_OnCardMat</source>
        <translation>Su tappetino per biglietti</translation>
    </message>
    <message>
        <source>cut_OnShortPad</source>
        <translation>Su tappetino corto</translation>
    </message>
    <message>
        <source>cut_OnLongPad</source>
        <translation>Su tappetino lungo</translation>
    </message>
    <message>
        <source>cut_onMatGeneral</source>
        <translation>Su tappetino standard</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Taglio</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Taglio ondulato</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforazione</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Incavo</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Incisione</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Stampa e taglia</translation>
    </message>
    <message>
        <source>cut_guide</source>
        <translation>Linea guida</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Cordonatura</translation>
    </message>
    <message>
        <source>cut_Fine</source>
        <translation>Sottile</translation>
    </message>
    <message>
        <source>cut_middle</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>cut_Thick</source>
        <translation>Spesso</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Trasferimento foil</translation>
    </message>
    <message>
        <source>cut_symbolComma</source>
        <translation>,</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>cut_OperationType</source>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>cut_LoadType</source>
        <translation>Tipo di caricamento</translation>
    </message>
    <message>
        <source>cut_MatSize2</source>
        <translation>Dimensione del tappetino</translation>
    </message>
    <message>
        <source>cut_MirrorImage</source>
        <translation>Immagine speculare</translation>
    </message>
</context>
<context>
    <name>MoveNewPlateWidget</name>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Colore del tappetino</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_New</source>
        <translation>Nuovo</translation>
    </message>
</context>
<context>
    <name>MovePlateWidget</name>
    <message>
        <source>cut_MoveObjects</source>
        <translation>Sposta oggetto</translation>
    </message>
    <message>
        <source>cut_MoveObjects_guide</source>
        <translation>Scegli il tappetino su cui spostare l&apos;oggetto selezionato, oppure mettilo su un nuovo tappetino.</translation>
    </message>
    <message>
        <source>cut_NewPlateColor</source>
        <translation>Nuovo tappetino</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>cut_Current_pad</source>
        <translation>Tappetino attuale</translation>
    </message>
    <message>
        <source>cut_UnableMoveToPlate</source>
        <translation>L&apos;oggetto non può essere spostato su questo tappetino</translation>
    </message>
</context>
<context>
    <name>NewDeviceTipsView</name>
    <message>
        <source>cut_ChangeDevice</source>
        <translation>Cambia macchina</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>cut_NewDevice</source>
        <translation>È stata collegata un&apos;altra macchina. Passare alla nuova macchina?</translation>
    </message>
    <message>
        <source>cut_ChangeMachineCurrent</source>
        <translation>Macchina in uso:</translation>
    </message>
    <message>
        <source>cut_ChangeMachineNew</source>
        <translation>Nuova macchina:</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>PlateItem</name>
    <message>
        <source>cut_UnableMoveToPlate</source>
        <translation>L&apos;oggetto non può essere spostato su questo tappetino</translation>
    </message>
    <message>
        <source>Insert Direction</source>
        <translation>Direzione di inserimento</translation>
    </message>
</context>
<context>
    <name>PlatePushButton</name>
    <message>
        <source>Insert Direction</source>
        <translation>Direzione di inserimento</translation>
    </message>
</context>
<context>
    <name>PlateSetting</name>
    <message>
        <source>cut_PadSelection</source>
        <translation>Scelta del tappetino</translation>
    </message>
    <message>
        <source>cut_ChoosePadConsumable</source>
        <translation>Scegli il tappetino per il tuo materiale</translation>
    </message>
    <message>
        <source>cut_RecordThisOption</source>
        <translation>Ricorda questa scelta</translation>
    </message>
    <message>
        <source>cut_RecordConsumablesTips</source>
        <translation>Il prossimo lavoro userà questo tappetino senza chiedere</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_NoCushionPlate</source>
        <translation>Senza tappetino</translation>
    </message>
    <message>
        <source>cut_OnlySmartConsumables</source>
        <translation>Solo materiali smart</translation>
    </message>
    <message>
        <source>cut_OnShortPad</source>
        <translation>Su tappetino corto</translation>
    </message>
    <message>
        <source>cut_onMat</source>
        <translation>Su tappetino</translation>
    </message>
    <message>
        <source>cut_OnLongPad</source>
        <translation>Su tappetino lungo</translation>
    </message>
    <message>
        <source>cut_OnCardMat</source>
        <translation>Su tappetino per biglietti</translation>
    </message>
    <message>
        <source>cut_cardPadSelect</source>
        <translation>Per biglietti</translation>
    </message>
    <message>
        <source>cut_MultipleStyles</source>
        <translation>Più tappetini</translation>
    </message>
    <message>
        <source>cut_ManuallySelectDuring</source>
        <translation>Scegli durante la realizzazione</translation>
    </message>
    <message>
        <source>cut_SuitableAllConsumables</source>
        <translation>Adatto a tutti i materiali</translation>
    </message>
</context>
<context>
    <name>PLT_Manager</name>
    <message>
        <source>cut_CutFailed</source>
        <translation>Taglio non riuscito. Riprova.</translation>
    </message>
    <message>
        <source>cut_MatLengthError</source>
        <translation>La dimensione del tappetino non è adatta. Sostituiscilo con un tappetino %1.</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>Errore del motore dell&apos;asse X</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Errore del motore dell&apos;asse Y</translation>
    </message>
    <message>
        <source>cut_centerError</source>
        <translation>Impossibile rilevare il centro del materiale.</translation>
    </message>
    <message>
        <source>cut_leftRightError</source>
        <translation>Impossibile rilevare il bordo sinistro o destro del materiale.</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>La macchina ha un malfunzionamento e non può funzionare normalmente. Contatta l&apos;assistenza clienti. (Errore: la lama ha superato il limite positivo dell&apos;asse X.)</translation>
    </message>
    <message>
        <source>cut_otherError</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>ShadowLabel</name>
    <message>
        <source>cut_RotateLayer</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>cut_HideLayer</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>cut_MoveLayer</source>
        <translation>Sposta su un altro tappetino</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>夏日清凉</source>
        <translation>Brezza estiva</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Collegata</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Non collegata</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>新建画布</source>
        <translation>Nuova area di lavoro</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ToolBarItem</name>
    <message>
        <source>cut_NoCutType</source>
        <translation>Nessun tipo di taglio</translation>
    </message>
    <message>
        <source>cut_AlignNeedsTwoShapes</source>
        <translation>Seleziona due o più forme per allinearle.</translation>
    </message>
    <message>
        <source>cut_DefaultFontName</source>
        <translation>Font predefinito</translation>
    </message>
    <message>
        <source>cut_OperateType</source>
        <translation>Tipo di taglio</translation>
    </message>
    <message>
        <source>cut_Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>cut_Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>cut_Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>cut_LeftAlign_win</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>cut_canvas_tool_align_center</source>
        <translation>Allinea al centro</translation>
    </message>
    <message>
        <source>cut_RightAlign_win</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>cut_FontSize</source>
        <translation>Dimensione del font</translation>
    </message>
    <message>
        <source>cut_fontKerning</source>
        <translation>Spaziatura lettere</translation>
    </message>
    <message>
        <source>cut_FontStyle</source>
        <translation>Stile del font</translation>
    </message>
    <message>
        <source>cut_lineSpace</source>
        <translation>Interlinea</translation>
    </message>
    <message>
        <source>cut_curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>cut_Simple_Select_All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>cut_SelectAllObject</source>
        <translation>Seleziona tutti gli oggetti</translation>
    </message>
    <message>
        <source>cut_MoveUp</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>cut_MoveDown</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>cut_MoveUpSelectObject</source>
        <translation>Sposta la selezione in su</translation>
    </message>
    <message>
        <source>cut_MoveDownSelectObject</source>
        <translation>Sposta la selezione in giù</translation>
    </message>
    <message>
        <source>cut_Flip</source>
        <translation>Capovolgi</translation>
    </message>
    <message>
        <source>cut_elementAlignment</source>
        <translation>Allinea</translation>
    </message>
    <message>
        <source>cut_FlipSelectObject</source>
        <translation>Capovolgi la selezione</translation>
    </message>
    <message>
        <source>cut_SetSelectObjectAlign</source>
        <translation>Allinea la selezione</translation>
    </message>
    <message>
        <source>cut_Combo</source>
        <translation>Raggruppa</translation>
    </message>
    <message>
        <source>cut_rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>cut_ComboMultipleObject</source>
        <translation>Raggruppa oggetti</translation>
    </message>
    <message>
        <source>cut_DeselectAll</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>cut_canvas_tool_deselectall</source>
        <translation>Deseleziona tutti gli oggetti</translation>
    </message>
    <message>
        <source>cut_warp</source>
        <translation>Deforma</translation>
    </message>
    <message>
        <source>cut_offset2</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>cut_height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>cut_SwitchToUnlock</source>
        <translation>Sblocca proporzioni</translation>
    </message>
    <message>
        <source>cut_XAxisLocation</source>
        <translation>Posizione X</translation>
    </message>
    <message>
        <source>cut_YAxisLocation</source>
        <translation>Posizione Y</translation>
    </message>
    <message>
        <source>cut_SwitchToLock</source>
        <translation>Blocca proporzioni</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Trasferimento foil</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Taglio</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Taglio ondulato</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforazione</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Incavo</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Incisione</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Stampa e taglia</translation>
    </message>
    <message>
        <source>cut_guide</source>
        <translation>Linea guida</translation>
    </message>
    <message>
        <source>cut_Fine</source>
        <translation>Sottile</translation>
    </message>
    <message>
        <source>cut_middle</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>cut_Thick</source>
        <translation>Spesso</translation>
    </message>
    <message>
        <source>cut_Draw</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>cut_MoveUpOne</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>cut_MoveToFront</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>cut_MoveDownOne</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>cut_SendToBack</source>
        <translation>Porta sullo sfondo</translation>
    </message>
    <message>
        <source>cut_FlipHorizontally</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>cut_FlipVertically</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>cut_LeftAlign</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>cut_HorizontalCenter</source>
        <translation>Centra orizzontalmente</translation>
    </message>
    <message>
        <source>cut_RightAlign</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>cut_alignVerTop</source>
        <translation>Allinea in alto</translation>
    </message>
    <message>
        <source>cut_VerticallyCenter</source>
        <translation>Centra verticalmente</translation>
    </message>
    <message>
        <source>cut_AlignVerticalBottom</source>
        <translation>Allinea in basso</translation>
    </message>
    <message>
        <source>cut_LeftCenter</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>cut_HorizontalDistribution</source>
        <translation>Distribuisci orizzontalmente</translation>
    </message>
    <message>
        <source>cut_VerticalDistribution</source>
        <translation>Distribuisci verticalmente</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Cordonatura</translation>
    </message>
    <message>
        <source>cut_NoSetProperties</source>
        <translation>Questo tipo di taglio non ha un colore da impostare</translation>
    </message>
    <message>
        <source>cut_ModifyMaterialColor</source>
        <translation>Cambia il colore del materiale</translation>
    </message>
    <message>
        <source>cut_ModifyPenProperties</source>
        <translation>Cambia la penna</translation>
    </message>
    <message>
        <source>cut_NoSetMultiObjectProperties</source>
        <translation>Sono selezionati oggetti di tipi diversi</translation>
    </message>
    <message>
        <source>cut_MultiOperation</source>
        <translation>Diversi</translation>
    </message>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Colore del materiale</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>制作</source>
        <translation>Realizza</translation>
    </message>
</context>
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
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Aggiorna più tardi</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>cut_btFwUpdate</source>
        <translation>Aggiornamento del modulo Bluetooth</translation>
    </message>
    <message>
        <source>cut_btFwUpdateDesc</source>
        <translation>È disponibile una nuova versione del modulo Bluetooth della macchina. Tieni la macchina accesa e collegata durante l&apos;aggiornamento.</translation>
    </message>
</context>
<context>
    <name>UpgradeMsgBox</name>
    <message>
        <source>cut_Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>cut_UpdateFailedTitle</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>cut_UpgradeFailed</source>
        <translation>Non è stato possibile aggiornare il firmware. Controlla la connessione e riprova, oppure consulta il centro assistenza.</translation>
    </message>
    <message>
        <source>cut_aboutferrow_upgrade_success</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <source>cut_btFwUpdateComplete</source>
        <translation>Il modulo Bluetooth è stato aggiornato.</translation>
    </message>
</context>
<context>
    <name>UpgradeProcess</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_DonotDisconnect</source>
        <translation>Non disconnettere né spegnere la macchina durante l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>cut_btFwUpdate</source>
        <translation>Aggiornamento del modulo Bluetooth</translation>
    </message>
</context>
<context>
    <name>UpgradeProcessView</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>cut_DonotDisconnect</source>
        <translation>Non disconnettere né spegnere la macchina durante l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>cut_FirmwareUpgrade</source>
        <translation>Aggiornamento del firmware</translation>
    </message>
    <message>
        <source>cut_Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>cut_UpdateFailedTitle</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>cut_UpgradeFailed</source>
        <translation>Non è stato possibile aggiornare il firmware. Controlla la connessione e riprova, oppure consulta il centro assistenza.</translation>
    </message>
    <message>
        <source>cut_aboutferrow_upgrade_success</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <source>cut_firmware_upgrade_success</source>
        <translation>Il firmware della macchina è stato aggiornato. La macchina si riavvia; ricollegala per continuare.</translation>
    </message>
</context>
<context>
    <name>UpgradeFiles</name>
    <message>
        <source>cut_UpdateWithoutChecksum</source>
        <translation>L&apos;aggiornamento offerto è stato rifiutato: non indica alcun checksum valido per verificarne il file. Non è stato scaricato né installato nulla.</translation>
    </message>
</context>
<context>
    <name>UploadCanvasView</name>
    <message>
        <source>cut_showOriginal</source>
        <translation>Vedi originale</translation>
    </message>
    <message>
        <source>cut_zoomIn</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>cut_zoomOut</source>
        <translation>Riduci</translation>
    </message>
</context>
<context>
    <name>UploadLayerPageView</name>
    <message>
        <source>cut_Single</source>
        <translation>Livello singolo</translation>
    </message>
    <message>
        <source>cut_Multi</source>
        <translation>Più livelli</translation>
    </message>
    <message>
        <source>cut_layer</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>UploadPageView</name>
    <message>
        <source>cut_UploadImage</source>
        <translation>Carica immagine</translation>
    </message>
    <message>
        <source>cut_HereAdd</source>
        <translation>scegli un file</translation>
    </message>
    <message>
        <source>cut_DragImgTo</source>
        <translation>Trascina qui un&apos;immagine oppure </translation>
    </message>
    <message>
        <source>cut_Types</source>
        <translation>Immagini SVG, PNG, JPG, JPEG, BMP, GIF e HEIC</translation>
    </message>
    <message>
        <source>cut_SelectUnsupportedType</source>
        <translation>Questo tipo di file non è supportato, </translation>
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
        <translation>Continua</translation>
    </message>
    <message>
        <source>cut_Pre</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_Return</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>cut_upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>cut_ImageMode</source>
        <translation>Uscire dal caricamento? L&apos;immagine e le sue modifiche non vengono conservate.</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>cut_UploadImageSuccess</source>
        <translation>L&apos;immagine è stata salvata</translation>
    </message>
    <message>
        <source>cut_UploadImageFailed</source>
        <translation>Non è stato possibile salvare l&apos;immagine</translation>
    </message>
    <message>
        <source>cut_UploadSettingsCtx</source>
        <translation>Dove vuoi conservare le immagini caricate? Potrai cambiarlo in seguito nelle impostazioni.</translation>
    </message>
    <message>
        <source>cut_SaveDevice</source>
        <translation>Su questo computer</translation>
    </message>
    <message>
        <source>cut_SaveCloud</source>
        <translation>Nella libreria cloud</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>cut_UploadSettings</source>
        <translation>Impostazioni di caricamento</translation>
    </message>
</context>
<context>
    <name>UploadSavePageView</name>
    <message>
        <source>cut_PleaseEnter</source>
        <translation>Inserisci un nome</translation>
    </message>
    <message>
        <source>cut_ImageName</source>
        <translation>Nome dell&apos;immagine</translation>
    </message>
    <message>
        <source>cut_NameEmpty</source>
        <translation>Inserisci prima un nome</translation>
    </message>
</context>
<context>
    <name>UpperBar</name>
    <message>
        <source>cut_ImportSvg</source>
        <translation>Importa SVG</translation>
    </message>
    <message>
        <source>cut_PhraseUpload</source>
        <translation>Carica frase</translation>
    </message>
    <message>
        <source>cut_ProjectUpload</source>
        <translation>Carica progetto</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Realizza</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Senza titolo*</translation>
    </message>
</context>
<context>
    <name>View_MainWindow</name>
    <message>
        <source>cut_begindesign</source>
        <translation>Inizia il tuo design con questi strumenti</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Apri file...</translation>
    </message>
    <message>
        <source>cut_RenameLayer</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>cut_EditText</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>cut_Combo</source>
        <translation>Raggruppa</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Separa</translation>
    </message>
    <message>
        <source>cut_Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>cut_Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>cut_Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>cut_CopyAndPaste</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>cut_MoveToFront</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>cut_MoveUp</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>cut_MoveDown</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>cut_SendToBack</source>
        <translation>Porta sullo sfondo</translation>
    </message>
    <message>
        <source>cut_slice</source>
        <translation>Suddividi</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>cut_unAttach</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>cut_flatten</source>
        <translation>Appiattisci</translation>
    </message>
    <message>
        <source>cut_unFlatten</source>
        <translation>Annulla appiattimento</translation>
    </message>
    <message>
        <source>cut_weld</source>
        <translation>Salda</translation>
    </message>
    <message>
        <source>cut_unify</source>
        <translation>Unifica</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Sottrai</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Interseca</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>cut_weld_explain</source>
        <translation>Unisce le forme selezionate in un unico contorno; le linee di taglio sovrapposte vengono rimosse.</translation>
    </message>
    <message>
        <source>cut_unify_explain</source>
        <translation>Rende le forme selezionate un&apos;unica forma che conserva ogni contorno.</translation>
    </message>
    <message>
        <source>cut_subtract_explain</source>
        <translation>Ritaglia le forme superiori da quella inferiore.</translation>
    </message>
    <message>
        <source>cut_intersect_explain</source>
        <translation>Mantiene solo l&apos;area in cui tutte le forme selezionate si sovrappongono.</translation>
    </message>
    <message>
        <source>cut_differenceSet_explain</source>
        <translation>Rimuove le aree in cui le forme selezionate si sovrappongono e mantiene il resto.</translation>
    </message>
    <message>
        <source>cut_UndoDifferrnce</source>
        <translation>Annulla differenza</translation>
    </message>
    <message>
        <source>cut_UndoMerge</source>
        <translation>Annulla unione</translation>
    </message>
    <message>
        <source>cut_mergeLayers</source>
        <translation>Unisci livelli</translation>
    </message>
    <message>
        <source>cut_AddError</source>
        <translation>Aggiunta all&apos;area di lavoro non riuscita</translation>
    </message>
    <message>
        <source>cut_UndoUnification</source>
        <translation>Annulla unificazione</translation>
    </message>
    <message>
        <source>cut_UndoSub</source>
        <translation>Annulla sottrazione</translation>
    </message>
    <message>
        <source>cut_UndoIntersect</source>
        <translation>Annulla intersezione</translation>
    </message>
    <message>
        <source>cut_UndoMultiple</source>
        <translation>Annulla combinazione</translation>
    </message>
    <message>
        <source>cut_UnsavedChanges</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>cut_SaveChangesBeforeOpen</source>
        <translation>Il design ha modifiche non salvate. Salvarle prima che il file lo sostituisca?</translation>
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
    <message>
        <source>cut_NetworkError</source>
        <translation>Errore di rete. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>cut_RenameSuccess</source>
        <translation>Rinominato</translation>
    </message>
</context>
<context>
    <name>View_Menu_Frame</name>
    <message>
        <source>cut_New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>cut_Project</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>cut_Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>cut_Image</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>cut_Phrase</source>
        <translation>Frasi</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>cut_Upload</source>
        <translation>Carica</translation>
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
        <translation>Distanza minore</translation>
    </message>
    <message>
        <source>cut_OffsetLarger</source>
        <translation>Distanza maggiore</translation>
    </message>
    <message>
        <source>cut_OffsetNeedsDistance</source>
        <translation>Scegli una distanza diversa da 0 per creare un offset</translation>
    </message>
    <message>
        <source>cut_distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_Corner</source>
        <translation>Angoli</translation>
    </message>
    <message>
        <source>cut_Welding</source>
        <translation>Salda i contorni</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_Apply</source>
        <translation>Applica</translation>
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
        <translation>La nuova versione è stata scaricata e verificata. Installala da:</translation>
    </message>
</context>
<context>
    <name>SubBridge</name>
    <message>
        <source>cut_NetworkError</source>
        <translation>Errore di rete. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>cut_ServerReplyUnreadable</source>
        <translation>Non è stato possibile leggere la risposta del server. Riprova.</translation>
    </message>
    <message>
        <source>cut_ProviderSignInNotSet</source>
        <translation>L&apos;accesso con questo fornitore di account non è configurato</translation>
    </message>
    <message>
        <source>cut_AgreementNotAvailable</source>
        <translation>Le pagine degli accordi non sono ancora disponibili in questa versione</translation>
    </message>
    <message>
        <source>cut_NoAccountService</source>
        <translation>Nessun servizio account è configurato. Ferrow funziona su questo computer anche senza account.</translation>
    </message>
    <message>
        <source>cut_AccountServiceNotSecure</source>
        <translation>L&apos;indirizzo del servizio account non è sicuro (https), quindi non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>cut_ServiceReplyUnclear</source>
        <translation>La risposta del servizio account non è leggibile. Riprova più tardi.</translation>
    </message>
    <message>
        <source>cut_ServiceRefused</source>
        <translation>Il servizio account ha rifiutato la richiesta (codice %1).</translation>
    </message>
    <message>
        <source>cut_PasswordResetDone</source>
        <translation>La password è stata reimpostata. Accedi con la nuova password.</translation>
    </message>
</context>
<context>
    <name>klSubWinManager</name>
    <message>
        <source>cut_CalibrationNotAvailable</source>
        <translation>La calibrazione della pressione della lama non è ancora disponibile in questa versione</translation>
    </message>
    <message>
        <source>cut_SignInNotAvailable</source>
        <translation>L&apos;accesso non è ancora disponibile in questa versione</translation>
    </message>
    <message>
        <source>cut_CaptchaNotLoaded</source>
        <translation>Impossibile caricare il controllo di sicurezza, quindi non è stato inviato alcun codice. Controlla la connessione e riprova.</translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <source>最近使用</source>
        <translation>Usati di recente</translation>
    </message>
    <message>
        <source>推荐色</source>
        <translation>Consigliati</translation>
    </message>
</context>
<context>
    <name>FontPickerPopup</name>
    <message>
        <source>加载中…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Riprova</translation>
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
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Image loaded</source>
        <translation>Immagine caricata</translation>
    </message>
    <message>
        <source>No image loaded</source>
        <translation>Nessuna immagine caricata</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Allunga</translation>
    </message>
    <message>
        <source>Contain</source>
        <translation>Contieni</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Copri</translation>
    </message>
    <message>
        <source>SVG Shape</source>
        <translation>Forma SVG</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Spessore del bordo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>SVG shape</source>
        <translation>Forma SVG</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Choosing a picture is not available in this version.</source>
        <translation>La scelta di un&apos;immagine non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Colore di riempimento</translation>
    </message>
    <message>
        <source>Select fill color</source>
        <translation>Seleziona il colore di riempimento</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Colore del bordo</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Raggio degli angoli</translation>
    </message>
    <message>
        <source>Shape type</source>
        <translation>Tipo di forma</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Rounded Rect</source>
        <translation>Rettangolo arrotondato</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangolo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Raggio degli angoli</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Colore di riempimento</translation>
    </message>
    <message>
        <source>Select SVG fill color</source>
        <translation>Seleziona il colore di riempimento SVG</translation>
    </message>
    <message>
        <source>Image Fill</source>
        <translation>Riempimento con immagine</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Use Image Fill</source>
        <translation>Usa riempimento con immagine</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Colore del bordo</translation>
    </message>
    <message>
        <source>Select SVG border color</source>
        <translation>Seleziona il colore del bordo SVG</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Spessore del bordo</translation>
    </message>
    <message>
        <source>Dashed Border</source>
        <translation>Bordo tratteggiato</translation>
    </message>
</context>
<context>
    <name>SettingsCard</name>
    <message>
        <source>背景</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>暂不支持选择图片</source>
        <translation>La scelta di un&apos;immagine non è ancora disponibile</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>出血线</source>
        <translation>Linee di abbondanza</translation>
    </message>
    <message>
        <source>Select paper color</source>
        <translation>Seleziona il colore della carta</translation>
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
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Allinea al centro</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>字间距</source>
        <translation>Spaziatura lettere</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Interlinea</translation>
    </message>
    <message>
        <source>特效</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>背景大小</source>
        <translation>Spessore del contorno</translation>
    </message>
</context>
<context>
    <name>CaliBridge</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Disconnetti macchina</translation>
    </message>
    <message>
        <source>cut_Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>cut_MatLengthError</source>
        <translation>Il tappetino caricato non corrisponde. Carica un tappetino con un&apos;area di taglio di %1.</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Errore del materiale</translation>
    </message>
    <message>
        <source>cut_Prompt</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Ricollega</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>Errore del motore dell&apos;asse X</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>La macchina ha un malfunzionamento e non può funzionare normalmente. Contatta l&apos;assistenza clienti. (Errore: la lama ha superato il limite positivo dell&apos;asse X.)</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Errore del motore dell&apos;asse Y</translation>
    </message>
    <message>
        <source>cut_calibration_disconnect</source>
        <translation>La macchina si è disconnessa durante la calibrazione. Ricollegala per continuare.</translation>
    </message>
    <message>
        <source>cut_calibration_exit_prompt</source>
        <translation>La calibrazione non è terminata. Uscire comunque?</translation>
    </message>
    <message>
        <source>cut_centerError</source>
        <translation>Il sensore non ha trovato il tappetino al centro. Controlla il tappetino e caricalo di nuovo.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_continueAlign</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>cut_continue_calibration</source>
        <translation>Continua la calibrazione</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Rilevata anomalia di taglio</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>in</translation>
    </message>
    <message>
        <source>cut_incompatible_calibration</source>
        <translation>%1 non supporta questa calibrazione. Collega una macchina supportata.</translation>
    </message>
    <message>
        <source>cut_incompatible_calibration_title</source>
        <translation>Macchina non supportata</translation>
    </message>
    <message>
        <source>cut_leftRightError</source>
        <translation>Il tappetino non è dritto tra le guide sinistra e destra. Caricalo di nuovo.</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>La lunghezza del tappetino di taglio non corrisponde</translation>
    </message>
    <message>
        <source>cut_skipAlign_content</source>
        <translation>Senza la cornice di allineamento la macchina potrebbe non trovare la stampa. Saltarla?</translation>
    </message>
    <message>
        <source>cut_skipAlign_title</source>
        <translation>Saltare la cornice di allineamento?</translation>
    </message>
    <message>
        <source>cut_calibrationPressureOutOfRange</source>
        <translation>Una pressione di calibrazione di %1 è fuori da quanto accetta la macchina (da 0 a %2), quindi non è stato inviato nulla alla macchina. Controlla le impostazioni di pressione del materiale.</translation>
    </message>
</context>
<context>
    <name>Calication</name>
    <message>
        <source>cut_ConsumableOnly</source>
        <translation>Solo per %1</translation>
    </message>
</context>
<context>
    <name>ToastWidget</name>
    <message>
        <source>cut_Check</source>
        <translation>Vedi</translation>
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
        <translation>Non è stato incollato nulla: un testo di etichetta contiene al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the copied elements are damaged or too large.</source>
        <translation>Non è stato incollato nulla: gli elementi copiati sono danneggiati o troppo grandi.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the label would hold more text than the editor can lay out at once.</source>
        <translation>Non è stato incollato nulla: l&apos;etichetta conterrebbe più testo di quanto l&apos;editor possa impaginare in una volta.</translation>
    </message>
    <message>
        <source>The label was not opened: its texts are more than the editor can lay out at once.</source>
        <translation>L&apos;etichetta non è stata aperta: i suoi testi superano ciò che l&apos;editor può impaginare in una volta.</translation>
    </message>
    <message>
        <source>Some pictures were left out: the pictures of one label hold at most %1 megapixels together.</source>
        <translation>Alcune immagini sono state escluse: le immagini di un&apos;etichetta sommano al massimo %1 megapixel.</translation>
    </message>
    <message>
        <source>Some pictures were left out: one picture holds at most %1 megapixels.</source>
        <translation>Alcune immagini sono state escluse: un&apos;immagine ha al massimo %1 megapixel.</translation>
    </message>
    <message>
        <source>Some pictures were left out: one picture holds at most %1 megapixels, and the pictures of one label at most %2 megapixels together.</source>
        <translation>Alcune immagini sono state escluse: un&apos;immagine ha al massimo %1 megapixel, e le immagini di un&apos;etichetta sommano al massimo %2 megapixel.</translation>
    </message>
    <message>
        <source>The label was not opened: it holds more elements than the editor can show at once.</source>
        <translation>L&apos;etichetta non è stata aperta: contiene più elementi di quanti l&apos;editor possa mostrare in una volta.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the label would hold more elements than the editor can show at once.</source>
        <translation>Non è stato incollato nulla: l&apos;etichetta conterrebbe più elementi di quanti l&apos;editor possa mostrare in una volta.</translation>
    </message>
</context>
<context>
    <name>KLLoginMgr</name>
    <message>
        <source>cut_SavedSignInKeyDamaged</source>
        <translation>Impossibile aprire l&apos;accesso salvato: il suo file di chiave su questo computer era danneggiato ed è stato messo da parte. Accedi di nuovo.</translation>
    </message>
    <message>
        <source>cut_SavedSignInUnreadable</source>
        <translation>Impossibile aprire l&apos;accesso salvato su questo computer. Accedi di nuovo.</translation>
    </message>
    <message>
        <source>cut_SavedSignInRefused</source>
        <translation>L&apos;accesso salvato non è stato accettato. Accedi di nuovo.</translation>
    </message>
    <message>
        <source>cut_SignInNotKept</source>
        <translation>Hai effettuato l&apos;accesso, ma non è stato possibile salvarlo su questo computer: al prossimo avvio dovrai accedere di nuovo.</translation>
    </message>
    <message>
        <source>cut_AccountServiceNoAnswer</source>
        <translation>il servizio account non ha risposto</translation>
    </message>
    <message>
        <source>cut_SavedSignInRetrying</source>
        <translation>Non è stato ancora possibile usare l&apos;accesso salvato (%1). Nuovo tentativo tra %2 s.</translation>
    </message>
    <message>
        <source>cut_SavedSignInNotAnswered</source>
        <translation>Non è stato possibile usare l&apos;accesso salvato (%1). Accedi ora, oppure verrà ritentato al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>View_PenBrushWidget</name>
    <message>
        <source>cut_NoPenList</source>
        <translation>Nessuna penna elencata: l&apos;elenco delle penne arriva dal servizio online</translation>
    </message>
</context>
<context>
    <name>KLPdfWidget</name>
    <message>
        <source>cut_NoManualAvailable</source>
        <translation>Nessun manuale per questa macchina è disponibile in questa versione.</translation>
    </message>
</context>
</TS>
