<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AIChatController</name>
    <message>
        <source>cut_Send_failed</source>
        <translation>Gönderilemedi. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Dış hattı kes</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Kalemle çizim</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Yazdır ve kes</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Kesim</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Yazdır ve kes</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>cut_Send_failed2</source>
        <translation>Hizmet görselleri oluşturamadı. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>cut_styleMismatch</source>
        <translation>Stil uyuşmuyor</translation>
    </message>
    <message>
        <source>cut_OutputQuality</source>
        <translation>Görsel kalitesi düşük</translation>
    </message>
    <message>
        <source>cut_AiServiceNotSetUp</source>
        <translation>Bu bilgisayarda yapay zekâ hizmeti ayarlanmamış, bu yüzden görsel oluşturulamıyor.</translation>
    </message>
</context>
<context>
    <name>AIChatSendFail</name>
    <message>
        <source>Send failed</source>
        <translation>Gönderilemedi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
</context>
<context>
    <name>AlignSetting</name>
    <message>
        <source>cut_setAlignFrame</source>
        <translation>Hizalama çerçevesi</translation>
    </message>
    <message>
        <source>cut_setAlignFrameDesc</source>
        <translation>Basılı bir çerçeve, makinenin baskıyı bulmasına yardımcı olur</translation>
    </message>
    <message>
        <source>cut_skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>cut_createAlignFrame</source>
        <translation>Çerçeve oluştur</translation>
    </message>
</context>
<context>
    <name>ChoseConverPageView</name>
    <message>
        <source>cut_convert</source>
        <translation>Görsel nasıl dönüştürülsün?</translation>
    </message>
</context>
<context>
    <name>ConverItem</name>
    <message>
        <source>cut_SingleMulti</source>
        <translation>Tek veya çok katman</translation>
    </message>
    <message>
        <source>cut_Separate</source>
        <translation>Görseli kesilecek renk katmanlarına ayır</translation>
    </message>
    <message>
        <source>cut_Flat_image</source>
        <translation>Düz görsel</translation>
    </message>
    <message>
        <source>cut_full_color</source>
        <translation>Tam renkli görseli yazdır ve kes için koru</translation>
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
        <translation>Fotokopi kâğıdı</translation>
    </message>
    <message>
        <source>cut_Paper</source>
        <translation>Kâğıt</translation>
    </message>
    <message>
        <source>cut_Vinyl</source>
        <translation>Vinil</translation>
    </message>
</context>
<context>
    <name>CPhraseSaveWidget</name>
    <message>
        <source>cut_UploadPhrase</source>
        <translation>İfadeyi yükle</translation>
    </message>
    <message>
        <source>cut_PleaseInputPhraseName</source>
        <translation>Lütfen bir ifade adı girin</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>CProjectUploadWidget</name>
    <message>
        <source>cut_UploadProject</source>
        <translation>Projeyi yükle</translation>
    </message>
    <message>
        <source>cut_PleaseInputProjectName</source>
        <translation>Lütfen bir proje adı girin</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>CSVGDocument</name>
    <message>
        <source>cut_group</source>
        <translation>Gruplama</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>inç</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_offset2</source>
        <translation>Ofset</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>cut_canvas_slice_result_null</source>
        <translation>Şekiller çakışmıyor, bu yüzden dilimlenecek bir şey yok.</translation>
    </message>
    <message>
        <source>cut_sliceResult</source>
        <translation>Dilimleme sonucu</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>İliştir</translation>
    </message>
</context>
<context>
    <name>CSVGParse</name>
    <message>
        <source>cut_warp</source>
        <translation>Çarpıt</translation>
    </message>
    <message>
        <source>cut_Unify</source>
        <translation>Birleştir</translation>
    </message>
    <message>
        <source>cut_weldResult</source>
        <translation>Kaynak sonucu</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Kesiştir</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Fark</translation>
    </message>
    <message>
        <source>cut_group_noresult</source>
        <translation>Birleştirme sonucu yok. Bir veya daha fazla katmanı taşımayı deneyin.</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Kaynaştır</translation>
    </message>
    <message>
        <source>cut_ProjectPartlyBuilt</source>
        <translation>%1 öğe tuvale yerleştirilemedi: değerleri aralığın dışında.</translation>
    </message>
</context>
<context>
    <name>CToastWidget</name>
    <message>
        <source>cut_Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>CanvasImage</name>
    <message>
        <source>No Image</source>
        <translation>Görsel yok</translation>
    </message>
</context>
<context>
    <name>CanvasText</name>
    <message>
        <source>双击输入</source>
        <translation>Yazmak için çift tıklayın</translation>
    </message>
    <message>
        <source>A label text holds at most %1 characters.</source>
        <translation>Bir etiket metni en fazla %1 karakter içerebilir.</translation>
    </message>
</context>
<context>
    <name>CanvasTextArea</name>
    <message>
        <source>双击输入</source>
        <translation>Yazmak için çift tıklayın</translation>
    </message>
</context>
<context>
    <name>CanvasToolBar</name>
    <message>
        <source>cut_Operate</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>cut_Layout</source>
        <translation>Yerleştir</translation>
    </message>
    <message>
        <source>cut_fontSize</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>cut_Position</source>
        <translation>Konum</translation>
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
        <translation>inç</translation>
    </message>
    <message>
        <source>Insert Direction</source>
        <translation>Besleme yönü</translation>
    </message>
    <message>
        <source>缩小画板（%1 滚轮）</source>
        <translation>Uzaklaştır (%1 + tekerlek)</translation>
    </message>
    <message>
        <source>放大画板（%1 滚轮）</source>
        <translation>Yakınlaştır (%1 + tekerlek)</translation>
    </message>
    <message>
        <source>适应屏幕</source>
        <translation>Ekrana sığdır</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>En öne getir</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>En arkaya gönder</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Öne getir</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Arkaya gönder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>cut_out</source>
        <translation>Dekupe</translation>
    </message>
    <message>
        <source>cut_tailor</source>
        <translation>Kırp</translation>
    </message>
    <message>
        <source>cut_Auto</source>
        <translation>Otomatik dekupe</translation>
    </message>
    <message>
        <source>cut_Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>cut_EditPick</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>cut_Erase</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>cut_Freestyle</source>
        <translation>Serbest</translation>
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
        <translation>Arka planı tek adımda otomatik olarak kaldırır</translation>
    </message>
    <message>
        <source>cut_area_remove</source>
        <translation>Kaldırmak için bir alana tıklayın</translation>
    </message>
    <message>
        <source>cut_area_delete</source>
        <translation>Silinecek kısımların üzerine boyayın</translation>
    </message>
    <message>
        <source>cut_area_restore</source>
        <translation>Geri getirilecek kısımların üzerine boyayın</translation>
    </message>
    <message>
        <source>cut_Erasersize</source>
        <translation>Fırça boyutu</translation>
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
        <translation>Opaklık</translation>
    </message>
</context>
<context>
    <name>ColorWorkbench</name>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Malzeme rengi</translation>
    </message>
</context>
<context>
    <name>ConnectPrinterTipsView</name>
    <message>
        <source>cut_howtoconnect_title</source>
        <translation>Yazıcı nasıl bağlanır</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide1</source>
        <translation>Yazıcının açık olduğundan ve bu bilgisayarda kurulu olduğundan emin olun.</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide2</source>
        <translation>Yazıcıyı ve bu bilgisayarı aynı Wi-Fi ağına bağlayın.</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide3</source>
        <translation>Ya da yazıcıyı bu bilgisayara USB kablosuyla bağlayın.</translation>
    </message>
</context>
<context>
    <name>DeviceConnectionView</name>
    <message>
        <source>cut_HelpCentreNotAvailable</source>
        <translation>Yardım merkezi bu sürümde henüz kullanılamıyor</translation>
    </message>
    <message>
        <source>cut_NeedHelp</source>
        <translation>Yardım mı gerekiyor? </translation>
    </message>
    <message>
        <source>cut_ContactUS</source>
        <translation>Bize ulaşın</translation>
    </message>
    <message>
        <source>cut_noDeviceConnect</source>
        <translation>Makine bulunamadı mı?</translation>
    </message>
    <message>
        <source>cut_Research</source>
        <translation>Yeniden ara</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>cut_CurrentMachineDetails</source>
        <translation>Geçerli makine</translation>
    </message>
    <message>
        <source>cut_CurrentMachineName</source>
        <translation>Makine</translation>
    </message>
    <message>
        <source>cut_CurrentMachineMac</source>
        <translation>MAC adresi</translation>
    </message>
    <message>
        <source>cut_btFwVersion</source>
        <translation>Bluetooth modülü</translation>
    </message>
    <message>
        <source>cut_CurrentMachineFirmwareVer</source>
        <translation>Ürün yazılımı</translation>
    </message>
    <message>
        <source>cut_CurrentMachineSN</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>cut_DisconnectMachine</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>cut_NoConnectedMachine</source>
        <translation>Bağlı makine yok</translation>
    </message>
    <message>
        <source>cut_SearchDevice</source>
        <translation>Makine ara</translation>
    </message>
    <message>
        <source>cut_ConnectByUSBOrBth</source>
        <translation>USB veya Bluetooth ile bağlan</translation>
    </message>
    <message>
        <source>cut_SearchingDevice</source>
        <translation>Makineler aranıyor</translation>
    </message>
    <message>
        <source>cut_SearchFailed</source>
        <translation>Makine bulunamadı</translation>
    </message>
    <message>
        <source>cut_MakeSurePowerOn</source>
        <translation>Makinenin açık olduğundan emin olun</translation>
    </message>
    <message>
        <source>cut_USBConnect</source>
        <translation>USB bağlantısı</translation>
    </message>
    <message>
        <source>cut_MakeSureConnectLine</source>
        <translation>USB kablosunun iki ucunun da takılı olduğundan emin olun</translation>
    </message>
    <message>
        <source>cut_BluetoothConnect</source>
        <translation>Bluetooth bağlantısı</translation>
    </message>
    <message>
        <source>cut_MakeSureTurnOnBth</source>
        <translation>Bluetooth&apos;un hem makinede hem bu bilgisayarda açık olduğundan emin olun</translation>
    </message>
    <message>
        <source>cut_MakeSureVeryClose</source>
        <translation>Makineyi bu bilgisayara yakın tutun</translation>
    </message>
    <message>
        <source>cut_DeviceMatch</source>
        <translation>Makinenin bu programla uyumlu olduğundan ve sistemin Bluetooth erişimine izin verdiğinden emin olun</translation>
    </message>
    <message>
        <source>cut_NotWorkAbove</source>
        <translation>Bunların hiçbiri işe yaramadı mı?</translation>
    </message>
    <message>
        <source>cut_ConnectFailed</source>
        <translation>Bağlantı başarısız</translation>
    </message>
    <message>
        <source>cut_FoundDevices</source>
        <translation>Bulunan makineler</translation>
    </message>
    <message>
        <source>cut_BluetoothNotOpen</source>
        <translation>Bluetooth kapalı</translation>
    </message>
    <message>
        <source>cut_TurnOnBluetooth</source>
        <translation>Bu bilgisayarda Bluetooth&apos;u açın, ardından yeniden arayın</translation>
    </message>
    <message>
        <source>DeviceConnectionView</source>
        <translation>Makine bağla</translation>
    </message>
    <message>
        <source>cut_MachineNotAnswering</source>
        <translation>Makine T6, T7 veya T8 makinesi olarak yanıt vermedi. Bunlardan biri olduğundan ve açık olduğundan emin olun ya da başka bir makine seçin: Yeniden ara, bulunan makineleri listeler.</translation>
    </message>
</context>
<context>
    <name>DeviceStatusTipsView</name>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Makinenin bağlantısını kes</translation>
    </message>
    <message>
        <source>cut_machine_disconnection_confirm</source>
        <translation>Makinenin bağlantısını kesmek mevcut üretimi sonlandırır. Bağlantı kesilsin mi?</translation>
    </message>
    <message>
        <source>cut_ConfirmDisconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>cut_ContinueToMake</source>
        <translation>Üretime devam et</translation>
    </message>
    <message>
        <source>cut_connect_device</source>
        <translation>Makinenin bağlantısı kesildi. Devam etmek için yeniden bağlayın.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Yeniden bağlan</translation>
    </message>
    <message>
        <source>cut_machine_incompatible</source>
        <translation>Makine uyuşmuyor</translation>
    </message>
    <message>
        <source>cut_newmachine_incompatible</source>
        <translation>Az önce bağlanan %1, %2 için seçilen malzemeyle uyuşmuyor. %2 makinesini yeniden bağlayın ya da %1 ile devam edip malzemeyi yeniden seçin.</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>cut_Prompt</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>cut_ChangeDeviceMake</source>
        <translation>Başka bir makine bağlamak mevcut üretimi sonlandırır. Makine değiştirilsin mi?</translation>
    </message>
    <message>
        <source>cut_ConfirmChange</source>
        <translation>Makineyi değiştir</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>cut_newmachine_incompatible2</source>
        <translation>Az önce bağlanan %1, %2 için hazırlanan tasarımla uyuşmuyor. %2 makinesini yeniden bağlayın ya da %1 ile devam edip tasarımı yeniden hazırlayın.</translation>
    </message>
    <message>
        <source>cut_not_reconnect</source>
        <translation>Bu makineyle devam et</translation>
    </message>
    <message>
        <source>cut_exittutorial</source>
        <translation>Eğitimden çık</translation>
    </message>
</context>
<context>
    <name>Dll_Dialog</name>
    <message>
        <source>最小化</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Ekranı kapla</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>EditorTabPage</name>
    <message>
        <source>模板</source>
        <translation>Şablonlar</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Öğeler</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>AI功能</source>
        <translation>Yapay zekâ araçları</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Şekiller</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>我的项目</source>
        <translation>Projelerim</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Üret</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation>%1 bu sürümde kullanılamıyor.</translation>
    </message>
</context>
<context>
    <name>EditorView</name>
    <message>
        <source>另存为</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Dosya aç...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>Görseller (*.png *.jpg *.bmp);;Tüm dosyalar (*.*)</translation>
    </message>
    <message>
        <source>新文件</source>
        <translation>Yeni dosya</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>new file</source>
        <translation>Yeni dosya</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeView</name>
    <message>
        <source>cut_Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>cut_FoundFirmwareForce</source>
        <translation>Makineniz için zorunlu bir ürün yazılımı güncellemesi var. Kullanmaya devam etmek için şimdi yükseltin.</translation>
    </message>
    <message>
        <source>cut_FoundFirmwareOptional</source>
        <translation>Makineniz için yeni bir ürün yazılımı var. Yükseltme sırasında makineyi bağlı ve açık tutun.</translation>
    </message>
    <message>
        <source>cut_LatestVersion</source>
        <translation>En son sürüm</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Daha sonra yükselt</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Şimdi yükselt</translation>
    </message>
</context>
<context>
    <name>FontFileService</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Ağ hatası. Ağ ayarlarınızı denetleyin.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Yüklenemedi. Daha sonra yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>FontMaterialApi</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Ağ hatası. Ağ ayarlarınızı denetleyin.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Yüklenemedi. Daha sonra yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>FoundPrinterView</name>
    <message>
        <source>cut_NotFoundPrinterTitle</source>
        <translation>Yazıcı bulunamadı</translation>
    </message>
    <message>
        <source>cut_NotFoundPrinterDesc</source>
        <translation>Yazıcının açık ve bağlı olduğunu denetleyin, ardından yeniden arayın.</translation>
    </message>
    <message>
        <source>cut_searchAgain</source>
        <translation>Yeniden ara</translation>
    </message>
    <message>
        <source>cut_connectprinter_searching</source>
        <translation>Yazıcılar aranıyor...</translation>
    </message>
</context>
<context>
    <name>ImageDetailItem</name>
    <message>
        <source>cut_AddToCanvas</source>
        <translation>Tuvale ekle</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>ImageDetailWidget</name>
    <message>
        <source>cut_DeleteImage</source>
        <translation>Görseli sil</translation>
    </message>
    <message>
        <source>cut_AddCanvas</source>
        <translation>Tuvale ekle</translation>
    </message>
    <message>
        <source>cut_CopyId</source>
        <translation>%1 kopyalandı</translation>
    </message>
</context>
<context>
    <name>ImageEditPageView</name>
    <message>
        <source>cut_ReplaceImage</source>
        <translation>Görseli değiştir</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>cut_ReplaceModifiedImage</source>
        <translation>Görseli değiştirmek düzenlemelerinizi siler. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>cut_EffectGenerating</source>
        <translation>Arka plan kaldırılıyor…</translation>
    </message>
</context>
<context>
    <name>ImageFilterPageView</name>
    <message>
        <source>Sign in to see the pictures you keep in the cloud library.</source>
        <translation>Bulut kitaplığınızdaki resimleri görmek için oturum açın.</translation>
    </message>
    <message>
        <source>No cloud service is set up, so the cloud library cannot be listed.</source>
        <translation>Bulut hizmeti ayarlanmadığı için bulut kitaplığı listelenemiyor.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: %1</source>
        <translation>Bulut kitaplığı listelenemedi: %1</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server&apos;s answer could not be read.</source>
        <translation>Bulut kitaplığı listelenemedi: sunucunun yanıtı okunamadı.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server refused.</source>
        <translation>Bulut kitaplığı listelenemedi: sunucu isteği reddetti.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server refused (%1).</source>
        <translation>Bulut kitaplığı listelenemedi: sunucu isteği reddetti (%1).</translation>
    </message>
    <message>
        <source>cut_Local</source>
        <translation>Yerel</translation>
    </message>
    <message>
        <source>cut_UploadedImages</source>
        <translation>Yüklenen görseller</translation>
    </message>
    <message>
        <source>cut_DataEmpty</source>
        <translation>Burada henüz bir şey yok</translation>
    </message>
    <message>
        <source>cut_AddError</source>
        <translation>Görsel tuvale eklenemedi</translation>
    </message>
    <message>
        <source>cut_AddToCanvasSuccess</source>
        <translation>Tuvale eklendi</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>cut_DeleteUploadedTip</source>
        <translation>Bu görsel kitaplıktan silinsin mi?</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>cut_DeleteFailed</source>
        <translation>Görsel silinemedi</translation>
    </message>
    <message>
        <source>cut_filei_ssues</source>
        <translation>Dosya okunamadı. Lütfen denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>cut_Cloud</source>
        <translation>Bulut</translation>
    </message>
    <message>
        <source>cut_DeleSuccess</source>
        <translation>Silindi</translation>
    </message>
    <message>
        <source>cut_NetworkError</source>
        <translation>Ağ hatası, lütfen yeniden deneyin</translation>
    </message>
    <message>
        <source>cut_Upload_failed</source>
        <translation>Yükleme başarısız</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>ImageProcess</name>
    <message>
        <source>The picture file is damaged: part of the picture is missing.</source>
        <translation>Resim dosyası hasarlı: resmin bir kısmı eksik.</translation>
    </message>
    <message>
        <source>The automatic cut-out service is not set up.</source>
        <translation>Otomatik dekupe hizmeti ayarlanmamış.</translation>
    </message>
    <message>
        <source>cut_LoadingImgFailed</source>
        <translation>Görsel yüklenemedi</translation>
    </message>
    <message>
        <source>cut_NetworkAbnormality</source>
        <translation>Ağ hatası, lütfen bağlantınızı denetleyin</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Dönüştürme başarısız</translation>
    </message>
</context>
<context>
    <name>ItemWarnFrame</name>
    <message>
        <source>cut_ChangePage</source>
        <translation>Ayarları değiştir</translation>
    </message>
    <message>
        <source>cut_AutoAdjust</source>
        <translation>Otomatik ayarla</translation>
    </message>
</context>
<context>
    <name>KLCalibraWarningWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>KLCanvasMgr</name>
    <message>
        <source>cut_ShapesWithoutCutType</source>
        <translation>kesim türü olmayan şekiller</translation>
    </message>
    <message>
        <source>cut_NothingToContinue</source>
        <translation>Henüz devam edilecek bir tasarım yok.</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Adsız*</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>inç</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>语言更新中...</source>
        <translation>Dil güncelleniyor...</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>cut_NotDeal</source>
        <translation>İşlenemiyor</translation>
    </message>
    <message>
        <source>cut_ErrOperType</source>
        <translation>Bu mat şunu üretemez: %1</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Yazdır ve kes</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Dalgalı kesim</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Delikli kesim</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Kabartma</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Gömme baskı</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Gravür</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Folyo transferi</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Pilyaj</translation>
    </message>
    <message>
        <source>cut_print_mat_size</source>
        <translation>Basılı kâğıt bu mata uymuyor</translation>
    </message>
    <message>
        <source>cut_LengthExceeds</source>
        <translation>Tasarım bu mat için çok uzun</translation>
    </message>
    <message>
        <source>cut_WidthExceeds</source>
        <translation>Tasarım bu mat için çok geniş</translation>
    </message>
    <message>
        <source>cut_checkProject</source>
        <translation>Tüm öğeler gizli ya da kılavuz çizgisi. Üretmek için bir öğeyi gösterin.</translation>
    </message>
    <message>
        <source>cut_SizeLarge</source>
        <translation>Tasarım mattan büyük</translation>
    </message>
    <message>
        <source>cut_AdjustMaterial</source>
        <translation>Tasarımı matın kullanılabilir alanına sığdırın: </translation>
    </message>
    <message>
        <source>cut_UnSupTypeTitle</source>
        <translation>Bu makinenin üretemediği işlemler</translation>
    </message>
    <message>
        <source>cut_UnSupTypeTips</source>
        <translation>Bu makine tasarımdaki bazı işlemleri üretemiyor. Bunların yerine temel kesimlerle devam edilsin mi?</translation>
    </message>
    <message>
        <source>cut_ContinueToMake</source>
        <translation>Üretime devam et</translation>
    </message>
    <message>
        <source>cut_UpgradeReconnect</source>
        <translation>Yükselt veya yeniden bağlan</translation>
    </message>
    <message>
        <source>上传短语失败，请重试</source>
        <translation>İfade yüklenemedi, lütfen yeniden deneyin</translation>
    </message>
    <message>
        <source>cut_ProjectSaveFailed</source>
        <translation>Proje kaydedilemedi</translation>
    </message>
    <message>
        <source>项目上传失败，请重试</source>
        <translation>Proje yüklenemedi, lütfen yeniden deneyin</translation>
    </message>
    <message>
        <source>cut_NetworkAbnormality</source>
        <translation>Ağ hatası, lütfen bağlantınızı denetleyip yeniden deneyin</translation>
    </message>
    <message>
        <source>短语上传成功</source>
        <translation>İfade yüklendi</translation>
    </message>
    <message>
        <source>项目上传成功</source>
        <translation>Proje yüklendi</translation>
    </message>
    <message>
        <source>短语上传失败，请重试</source>
        <translation>İfade yüklenemedi, lütfen yeniden deneyin</translation>
    </message>
    <message>
        <source>cut_ProjectSaveToCloud</source>
        <translation>Proje buluta kaydedildi</translation>
    </message>
    <message>
        <source>cut_ProjectSaveToLocal</source>
        <translation>Proje bu bilgisayara kaydedildi</translation>
    </message>
    <message>
        <source>cut_ProjectPartlyRead</source>
        <translation>Bu projenin bir kısmı bozuk: %2 öğesinden %1 tanesi açıldı.</translation>
    </message>
    <message>
        <source>cut_ProjectUnreadable</source>
        <translation>Bu proje açılamıyor: dosyası bozuk.</translation>
    </message>
    <message>
        <source>cut_ProjectUnreadableTitle</source>
        <translation>Proje bozuk</translation>
    </message>
    <message>
        <source>cut_ProjectOpenPreviousCopy</source>
        <translation>Bu projenin dosyası bozuk ve açılamıyor. Önceki kayıttan saklanan kopya açılsın mı?</translation>
    </message>
    <message>
        <source>cut_OpenPreviousCopy</source>
        <translation>Önceki kopyayı aç</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_SignInToSaveToCloud</source>
        <translation>Buluta kaydetmek için giriş yapın ya da tasarımı bu bilgisayara kaydedin.</translation>
    </message>
</context>
<context>
    <name>KLDeviceMgr</name>
    <message>
        <source>cut_DeviceConnected</source>
        <translation>Makine bağlandı</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnected</source>
        <translation>Makinenin bağlantısı kesildi</translation>
    </message>
    <message>
        <source>cut_confirmmat_click</source>
        <translation>Kesilecek içeriği onayladıktan sonra [İleri] düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>cut_MachineAnswersAs</source>
        <translation>Bağlı makine %2 olarak değil %1 olarak yanıt veriyor ve %1 olarak kullanılmaya devam ediyor. Bir %2 kullanmak için bunun yerine o makineyi bağlayın.</translation>
    </message>
    <message>
        <source>cut_MachineDidNotAnswer</source>
        <translation>Kablodaki makine T6, T7 veya T8 makinesi olarak yanıt vermedi, bu yüzden bağlı değil. Başka bir makine seçmek için başlık çubuğunda Makine bağla&apos;ya tıklayın.</translation>
    </message>
</context>
<context>
    <name>KLDeviceSelection</name>
    <message>
        <source>cut_choose_machine</source>
        <translation>Makinenizi seçin</translation>
    </message>
    <message>
        <source>cut_enter_ferrow</source>
        <translation>Ferrow&apos;a gir</translation>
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
        <translation>Ücretsiz</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Yazı tipi adı</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
</context>
<context>
    <name>KLFontFilterWidget</name>
    <message>
        <source>cut_Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>cut_Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>cut_Stylize</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>cut_All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>cut_Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>cut_CommConfirm</source>
        <translation>Onayla</translation>
    </message>
</context>
<context>
    <name>KLFontWidget</name>
    <message>
        <source>cut_FavouritesNeedSignIn</source>
        <translation>Favoriler hesabınızda saklanır: oturum açın veya kaydolun, ardından yazı tipini yeniden işaretleyin.</translation>
    </message>
    <message>
        <source>cut_Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message>
        <source>cut_CommClose</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>cut_SearchFonts</source>
        <translation>Yazı tipi ara</translation>
    </message>
    <message>
        <source>cut_CommClear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>cut_CSearch</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>cut_All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>cut_Collect</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>cut_RecentUsed</source>
        <translation>Son kullanılanlar</translation>
    </message>
    <message>
        <source>cut_Filter</source>
        <translation>Filtrele</translation>
    </message>
    <message>
        <source>cut_More</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>cut_DataEmpty</source>
        <translation>Veri yok</translation>
    </message>
    <message>
        <source>cut_LoadingFailed</source>
        <translation>Yüklenemedi</translation>
    </message>
    <message>
        <source>cut_FontNetworkAbnormality</source>
        <translation>Ağ hatası, lütfen </translation>
    </message>
    <message>
        <source>cut_FontLoadingFailed</source>
        <translation>Yüklenemedi. Lütfen </translation>
    </message>
    <message>
        <source>cut_FontNetworkRefresh</source>
        <translation>yenileyin</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>cut_FavoritesSuccess</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>cut_RemoveFavoritesSuccess</source>
        <translation>Favorilerden kaldırıldı</translation>
    </message>
    <message>
        <source>cut_FavoritesFailed</source>
        <translation>Favorilere eklenemedi</translation>
    </message>
    <message>
        <source>cut_RemoveFavoritesFailed</source>
        <translation>Favorilerden kaldırılamadı</translation>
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
        <translation>Yükleniyor...</translation>
    </message>
</context>
<context>
    <name>KLMachineCalibration</name>
    <message>
        <source>cut_Calibrating</source>
        <translation>Kalibre ediliyor...</translation>
    </message>
    <message>
        <source>cut_Calibration_failed</source>
        <translation>Kalibrasyon başarısız</translation>
    </message>
    <message>
        <source>cut_Calibrationsave</source>
        <translation>Yazdır ve kes kalibrasyonu tamamlandı. Ayarlar makineye kaydedildi.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_CheckMat</source>
        <translation>Algılanıyor...</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>cut_CutAfterPrintCal</source>
        <translation>Yazdır ve kes kalibrasyonu</translation>
    </message>
    <message>
        <source>cut_CuttingToolCal</source>
        <translation>Bıçak kalibrasyonu</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Makinenin bağlantısını kes</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>cut_Insert_pen</source>
        <translation>Kalemi sol kıskaca takın.</translation>
    </message>
    <message>
        <source>cut_KnifeBlade</source>
        <translation>Bıçak</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Malzeme hatası</translation>
    </message>
    <message>
        <source>cut_Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>cut_Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>cut_Press</source>
        <translation>Devam etmek için makinedeki yanıp sönen düğmeye basın.</translation>
    </message>
    <message>
        <source>cut_PressT7</source>
        <translation>Kesmeye devam etmek için makinede [Başlat/Duraklat] düğmesine basın.</translation>
    </message>
    <message>
        <source>cut_PresscontinueT7</source>
        <translation>Kesimi duraklatmak için makinede [Başlat/Duraklat] düğmesine basın.</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Yeniden bağlan</translation>
    </message>
    <message>
        <source>cut_Reposition</source>
        <translation>Bıçağı yeniden konumlandır</translation>
    </message>
    <message>
        <source>cut_ReturnToProject</source>
        <translation>Projeye dön</translation>
    </message>
    <message>
        <source>cut_StartCal</source>
        <translation>Kalibrasyonu başlat</translation>
    </message>
    <message>
        <source>cut_StartCal_T7</source>
        <translation>Makinedeki yanıp sönen [Başlat/Duraklat] düğmesine basın.</translation>
    </message>
    <message>
        <source>cut_Stop</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>cut_best_line1</source>
        <translation>Kesim çizgilerine bakın ve en iyi kesilen çizginin numarasını seçin.</translation>
    </message>
    <message>
        <source>cut_best_line2</source>
        <translation>En iyi çizgiyi seçin</translation>
    </message>
    <message>
        <source>cut_blade_seterror</source>
        <translation>Makinede yanlış araç var</translation>
    </message>
    <message>
        <source>cut_blade_seterror_guide</source>
        <translation>Makinede bu geçişin gerektirdiğinden farklı bir araç var. Gösterildiği gibi &quot;%1&quot; aracını araç tutucuya takın, ardından yeniden başlatın.</translation>
    </message>
    <message>
        <source>cut_bladeobstacles</source>
        <translation>1. Kesim matını çıkarmak için [Yükle/Çıkar] düğmesine basın
2. Makineyi yeniden başlatın
Sorun sürerse lütfen müşteri hizmetlerine başvurun.</translation>
    </message>
    <message>
        <source>cut_btnclick_start</source>
        <translation>Makinedeki yanıp sönen [Başlat] düğmesine basın.</translation>
    </message>
    <message>
        <source>cut_calibration</source>
        <translation>Kalibrasyona devam et</translation>
    </message>
    <message>
        <source>cut_calibration_again</source>
        <translation>Yeniden kalibre et</translation>
    </message>
    <message>
        <source>cut_calibration_cropblade_done_guide</source>
        <translation>Bıçak kalibrasyonu tamamlandı. Ayarlar makineye kaydedildi.</translation>
    </message>
    <message>
        <source>cut_calibration_cropblade_enterresult</source>
        <translation>Kalibrasyon sonucunu girin</translation>
    </message>
    <message>
        <source>cut_calibration_done</source>
        <translation>Kalibrasyon tamamlandı</translation>
    </message>
    <message>
        <source>cut_calibration_supported</source>
        <translation>%1 için kalibrasyon kullanılamıyor. Desteklenen modeller: %2</translation>
    </message>
    <message>
        <source>cut_check_calibration_result</source>
        <translation>Kâğıttaki karenin kesim çizgilerini denetleyin: kesim basılı kareyle örtüşüyor mu?</translation>
    </message>
    <message>
        <source>cut_check_if</source>
        <translation>Kalemin sol kıskaçta ve kâğıdın matın sol üst köşesinde olduğunu denetleyin, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>cut_clamp</source>
        <translation>İnce uçlu bıçağı kıskaca takın.</translation>
    </message>
    <message>
        <source>cut_click_next</source>
        <translation>Yazdırıldı. Devam etmek için İleri&apos;yi seçin.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_cutError</source>
        <translation>1. Kesim matını çıkarmak için [Yükle/Çıkar] düğmesine basın
2. Malzeme çıkışını temizleyin
Sorun sürerse lütfen müşteri hizmetlerine başvurun.</translation>
    </message>
    <message>
        <source>cut_cutError1</source>
        <translation>1. Matı çıkarmak için [Yükle/Çıkar] düğmesine basın
2. Yerine %1 matını takın</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Kesim sorunu algılandı</translation>
    </message>
    <message>
        <source>cut_cutting_aligned</source>
        <translation>Evet, kesim tam hizalı</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>cut_feedslot</source>
        <translation>Matı elle besleme yuvasına takın.</translation>
    </message>
    <message>
        <source>cut_guide_title2</source>
        <translation>Kalibrasyondan önce</translation>
    </message>
    <message>
        <source>cut_guide_title3</source>
        <translation>Kesim matını yerleştirin</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>inç</translation>
    </message>
    <message>
        <source>cut_machine_disconnected</source>
        <translation>Devam etmek için bir makine bağlayın.</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>Kesim matının uzunluğu uyuşmuyor</translation>
    </message>
    <message>
        <source>cut_mat_intact_dir</source>
        <translation>Matın sağlam olduğunu ve doğru yönde takıldığını denetleyin, ardından yeniden yükleyin.</translation>
    </message>
    <message>
        <source>cut_material_error_card</source>
        <translation>Kalibrasyon bitmedi. Yine de çıkılsın mı?</translation>
    </message>
    <message>
        <source>cut_needed</source>
        <translation>Hayır, ayar gerekiyor</translation>
    </message>
    <message>
        <source>cut_not_detected</source>
        <translation>İşaretler bulunamadı</translation>
    </message>
    <message>
        <source>cut_not_exit</source>
        <translation>Kalibrasyon sırasında programdan çıkmayın.</translation>
    </message>
    <message>
        <source>cut_not_supported</source>
        <translation>Kalibrasyon kullanılamıyor</translation>
    </message>
    <message>
        <source>cut_place_A4</source>
        <translation>Matın sol üst köşesine boş bir A4 kâğıdı koyun.</translation>
    </message>
    <message>
        <source>cut_press_load</source>
        <translation>[Yükle/Çıkar] düğmesine basın.</translation>
    </message>
    <message>
        <source>cut_press_load2</source>
        <translation>Makine kâğıdın işaretlerini bulamadı. Basılı kâğıdın matın sol üst köşesinde olduğunu denetleyin, ardından matı yeniden yükleyin.</translation>
    </message>
    <message>
        <source>cut_pressbtn_pause</source>
        <translation>Duraklatmak için makinedeki duraklatma düğmesine basın.</translation>
    </message>
    <message>
        <source>cut_printDesc</source>
        <translation>Yazıcınıza Letter veya A4 kâğıt koyun, ardından Yazıcıya gönder&apos;i seçin.</translation>
    </message>
    <message>
        <source>cut_print_calibration</source>
        <translation>Kalibrasyon sayfasını yazdır</translation>
    </message>
    <message>
        <source>cut_print_send</source>
        <translation>Kalibrasyon sayfasını yazdırmak için Yazıcıya gönder&apos;i seçin.</translation>
    </message>
    <message>
        <source>cut_printed_calibration</source>
        <translation>Sayfayı yazdırdım</translation>
    </message>
    <message>
        <source>cut_radius_out_of_range</source>
        <translation>Düzeltilmiş bıçak ofseti makinenin kabul ettiği aralığın dışında. Makine mevcut değerini korur; yeniden kalibre edin.</translation>
    </message>
    <message>
        <source>cut_right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>cut_selectBestLetter</source>
        <translation>En iyi çizginin harfini seçin</translation>
    </message>
    <message>
        <source>cut_send</source>
        <translation>Yazıcıya gönder</translation>
    </message>
    <message>
        <source>cut_setblader1</source>
        <translation>Kesim bıçağını sağ kıskaca takın.</translation>
    </message>
    <message>
        <source>cut_setblader2</source>
        <translation>Basılı A4 kalibrasyon sayfasını matın sol üst köşesine koyun.</translation>
    </message>
    <message>
        <source>cut_top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>cut_unrecognized</source>
        <translation>Sağ kıskaçta bir bıçak takılı olup olmadığını denetleyin.
Takılıysa, bıçağın tanınmaması kesimi etkilemediğinden, kesmeye devam etmek için yanıp sönen [Başlat] düğmesine basabilirsiniz.</translation>
    </message>
    <message>
        <source>cut_unrecognized_title</source>
        <translation>Bıçak tanınmadı</translation>
    </message>
    <message>
        <source>cut_upperleft_calibration_table</source>
        <translation>Basılı kalibrasyon sayfasını matın sol üst köşesine koyun.</translation>
    </message>
    <message>
        <source>cut_markScanUnusable</source>
        <translation>Makine basılı sayfanın işaretlerini okuyamadığı için hiçbir şey kesilmedi. Sayfanın altlıkta düz durduğunu ve işaretlerin açıkta olduğunu kontrol edip yeniden başlayın.</translation>
    </message>
    <message>
        <source>cut_markOffsetOutOfRange</source>
        <translation>Makinenin işaret kayması ve seçilen çizgiler makinenin kabul edemeyeceği bir değer verdiği için makineye hiçbir şey gönderilmedi. Seçilen sayı ve harfi kontrol edin ya da sayfayı yazdırıp yeniden başlayın.</translation>
    </message>
</context>
<context>
    <name>KLMainFrame</name>
    <message>
        <source>cut_LatestVer</source>
        <translation>Makinenizde zaten en son ürün yazılımı var</translation>
    </message>
    <message>
        <source>cut_FirmwareCheckFailed</source>
        <translation>Yeni ürün yazılımı denetlenemedi. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>KLMainWindow</name>
    <message>
        <source>cut_Home</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>cut_TabsLockedInGuide</source>
        <translation>Bu sekmeleri kullanmak için önce eğitimi bitirin</translation>
    </message>
    <message>
        <source>cut_ConnectedDevice</source>
        <translation>Makine bağla</translation>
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
        <translation>Üret</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Adsız*</translation>
    </message>
    <message>
        <source>cut_Manual</source>
        <translation>Makine kılavuzu</translation>
    </message>
    <message>
        <source>cut_AllCompleted</source>
        <translation>Hepsi tamam</translation>
    </message>
    <message>
        <source>cut_SignInNotAvailable</source>
        <translation>Giriş yapma bu sürümde henüz kullanılamıyor</translation>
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
        <translation>Üret</translation>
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
        <translation>Kapat</translation>
    </message>
    <message>
        <source>cut_EnterProjectName</source>
        <translation>Bir proje adı girin</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>cut_ProjectName</source>
        <translation>Proje adı</translation>
    </message>
    <message>
        <source>cut_SaveLocation</source>
        <translation>Kayıt yeri</translation>
    </message>
    <message>
        <source>cut_Cloud</source>
        <translation>Bulut</translation>
    </message>
    <message>
        <source>cut_Local</source>
        <translation>Bu bilgisayar</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_CommConfirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Adsız*</translation>
    </message>
</context>
<context>
    <name>KLSaveTipDialog</name>
    <message>
        <source>cut_CommClose</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_CommPrompt</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>cut_ReplaceOldSameProject</source>
        <translation>Bu adda bir proje zaten var. Değiştirilsin mi, yoksa bir kopya mı kaydedilsin?</translation>
    </message>
    <message>
        <source>cut_CreateCopy</source>
        <translation>Kopya kaydet</translation>
    </message>
    <message>
        <source>cut_Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Kaydedilemedi</translation>
    </message>
    <message>
        <source>cut_SaveFailedMsg</source>
        <translation>Proje kaydedilemedi. Yeniden kaydedilsin mi, yoksa kaydetmeden mi kapatılsın?</translation>
    </message>
    <message>
        <source>cut_SaveAgain</source>
        <translation>Yeniden kaydet</translation>
    </message>
    <message>
        <source>cut_ContinueToClose</source>
        <translation>Yine de kapat</translation>
    </message>
</context>
<context>
    <name>KLSetting</name>
    <message>
        <source>cut_Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>cut_chooseimage</source>
        <translation>Bir görsel seçin</translation>
    </message>
    <message>
        <source>Images (*.png *.jpeg *.jpg *.jpe)</source>
        <translation>Görseller (*.png *.jpeg *.jpg *.jpe)</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Kaydedilemedi. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>cut_VisitorMaterialsMoved</source>
        <translation>%1 (%2 için) hesabınıza taşındı. Orada bulmak için oturum açın.</translation>
    </message>
    <message>
        <source>cut_SaveAnswerUnclear</source>
        <translation>Bu bilgisayara kaydedildi. Hizmetin yanıtı okunamadı; bu malzeme hesabınızda zaten olabilir: yeniden kaydetmeden önce listeye bakın.</translation>
    </message>
</context>
<context>
    <name>KLSettingsHost</name>
    <message>
        <source>cut_onMatGeneral</source>
        <translation>Standart mat</translation>
    </message>
    <message>
        <source>cut_long</source>
        <translation>Uzun mat</translation>
    </message>
    <message>
        <source>cut_short</source>
        <translation>Kısa mat</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>inç</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Switch to the label editor</source>
        <translation>Etiket düzenleyiciye geç</translation>
    </message>
    <message>
        <source>The N8 label machine works in the label editor: the program restarts in it, and the open design closes.</source>
        <translation>N8 etiket makinesi etiket düzenleyicisinde çalışır: program onda yeniden başlar ve açık tasarım kapanır.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>KLUserInfoViewMgr</name>
    <message>
        <source>cut_SignOutNotKept</source>
        <translation>Çıkış yaptınız, ancak kayıtlı oturumunuz bu bilgisayardan kaldırılamadı: dosyasına veya klasörüne yazılamıyor.</translation>
    </message>
    <message>
        <source>cut_HelpCentreNotAvailable</source>
        <translation>Yardım merkezi kullanılamıyor</translation>
    </message>
    <message>
        <source>cut_calibration_supported</source>
        <translation>%1 bu kalibrasyonu desteklemiyor. Desteklenen modeller: %2</translation>
    </message>
    <message>
        <source>cut_not_supported</source>
        <translation>Desteklenmiyor</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Yeniden bağlan</translation>
    </message>
    <message>
        <source>cut_LatestVer</source>
        <translation>Ürün yazılımınız güncel</translation>
    </message>
    <message>
        <source>cut_FirmwareCheckFailed</source>
        <translation>Yeni ürün yazılımı denetlenemedi. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>cut_chooseimage</source>
        <translation>Görseller seçin</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Görseller (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>cut_NoUpdateService</source>
        <translation>Güncelleme hizmeti ayarlanmadığı için güncelleme denetimi yapılmadı.</translation>
    </message>
    <message>
        <source>cut_UpdateServiceNotSecure</source>
        <translation>Güncelleme hizmetinin adresi güvenli (https) olmadığı için güncelleme denetimi yapılmadı.</translation>
    </message>
    <message>
        <source>cut_UpdateCheckFailed</source>
        <translation>Güncelleme denetimi yanıt almadı. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>cut_NewVersionNoDownload</source>
        <translation>%1 sürümü çıktı, ancak buradan indirilemiyor. Resmi web sitesinden indirin.</translation>
    </message>
</context>
<context>
    <name>CutLayerWarnWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_ok</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>MakePieProgressBar</name>
    <message>
        <source>cut_Completed</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>cut_Unload</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>cut_Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>cut_Start</source>
        <translation>Başlat</translation>
    </message>
</context>
<context>
    <name>MakeCustomMaterItem</name>
    <message>
        <source>cut_Brush</source>
        <translation>Araç</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Standart bıçak</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Kalem</translation>
    </message>
</context>
<context>
    <name>MakeCustomMaterWidget</name>
    <message>
        <source>cut_MachineConnection</source>
        <translation>Bağlı makine:</translation>
    </message>
    <message>
        <source>cut_CustomMaterials</source>
        <translation>Özel malzemeler</translation>
    </message>
    <message>
        <source>cut_AddNewMater</source>
        <translation>Malzeme ekle</translation>
    </message>
    <message>
        <source>cut_MaterName</source>
        <translation>Malzeme</translation>
    </message>
    <message>
        <source>cut_CuttingPressure</source>
        <translation>Basınç</translation>
    </message>
    <message>
        <source>cut_MultipleCuts</source>
        <translation>Geçişler</translation>
    </message>
    <message>
        <source>cut_ToolType</source>
        <translation>Araç</translation>
    </message>
    <message>
        <source>cut_NewMater</source>
        <translation>Yeni malzeme</translation>
    </message>
    <message>
        <source>cut_DefineTheMaterialName</source>
        <translation>Malzemeye ad verin</translation>
    </message>
    <message>
        <source>cut_EnterMaterialName</source>
        <translation>Malzeme adı</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>cut_CustomMater</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>cut_NamingDuplicates</source>
        <translation>Bu adda bir malzeme zaten var</translation>
    </message>
</context>
<context>
    <name>MakeAllMaterSet</name>
    <message>
        <source>cut_AllMater</source>
        <translation>Tüm malzemeler</translation>
    </message>
    <message>
        <source>cut_Bookmarked</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>cut_Compatible</source>
        <translation>Uyumlu</translation>
    </message>
    <message>
        <source>cut_Search</source>
        <translation>Arama sözcükleri</translation>
    </message>
    <message>
        <source>cut_SearchContent</source>
        <translation>Arama içeriği</translation>
    </message>
    <message>
        <source>cut_MaterSet</source>
        <translation>Malzeme ayarları</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>cut_CustomMater</source>
        <translation>Özel malzemeler</translation>
    </message>
    <message>
        <source>cut_ThereAreCurrentlyNoCollection</source>
        <translation>Favorilerinizde henüz malzeme yok. Malzemeleri favorilere ekleyerek burada bulabilirsiniz.</translation>
    </message>
    <message>
        <source>cut_ThisMaterialIsNotCompatible</source>
        <translation>Malzeme uyumsuz</translation>
    </message>
    <message>
        <source>cut_YouCanCollectUpTo10Materials</source>
        <translation>Favorilere en fazla 10 malzeme ekleyebilirsiniz.</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Kalem</translation>
    </message>
</context>
<context>
    <name>MakeExecItem</name>
    <message>
        <source>cut_Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Boyut: </translation>
    </message>
    <message>
        <source>Step: Select a printer, print the image, and then cut it</source>
        <translation>Adım: Bir yazıcı seçin, görseli yazdırın, ardından kesin</translation>
    </message>
    <message>
        <source>Send to print</source>
        <translation>Yazdırmaya gönder</translation>
    </message>
    <message>
        <source>I have printed</source>
        <translation>Yazdırdım</translation>
    </message>
    <message>
        <source>cut_MaterSet</source>
        <translation>Malzeme ayarları</translation>
    </message>
    <message>
        <source>cut_Bookmarked</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Popüler</translation>
    </message>
    <message>
        <source>cut_AllMater</source>
        <translation>Tüm malzemeler</translation>
    </message>
    <message>
        <source>Pressure Value</source>
        <translation>Basınç değeri</translation>
    </message>
    <message>
        <source>Loading tools and materials</source>
        <translation>Araçlar ve malzemeler yükleniyor</translation>
    </message>
    <message>
        <source>Edit Tool</source>
        <translation>Aracı düzenle</translation>
    </message>
    <message>
        <source>Loading fine cutting heads in the clamp</source>
        <translation>İnce uçlu bıçağı kıskaca takın</translation>
    </message>
    <message>
        <source>Adding materials to the machine</source>
        <translation>Malzemeyi makineye yükleyin</translation>
    </message>
    <message>
        <source>Prepared: Fine blade</source>
        <translation>Hazırlanan: ince uçlu bıçak</translation>
    </message>
    <message>
        <source>Press the start button</source>
        <translation>Başlat düğmesine basın</translation>
    </message>
    <message>
        <source>Automatically set the cutting speed by pressing the flashing start button</source>
        <translation>Kesim hızını otomatik ayarlamak için yanıp sönen başlat düğmesine basın</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>inç</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>black</source>
        <translation>siyah</translation>
    </message>
    <message>
        <source>Load </source>
        <translation>Kalemi (</translation>
    </message>
    <message>
        <source> brush in folder</source>
        <translation>) tutucuya takın</translation>
    </message>
    <message>
        <source>cut_ThereAreCurrentlyNoCollection</source>
        <translation>Favorilerinizde henüz malzeme yok. Malzemeleri favorilere ekleyerek burada bulabilirsiniz.</translation>
    </message>
    <message>
        <source>Material set to: </source>
        <translation>Seçilen malzeme: </translation>
    </message>
</context>
<context>
    <name>KLStartupPage</name>
    <message>
        <source>cut_Checkingupdate</source>
        <translation>Güncellemeler denetleniyor</translation>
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
        <translation>Dili değiştir</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>cut_ChangeLanguageContent</source>
        <translation>Yeni dil, Ferrow yeniden başladıktan sonra geçerli olur.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Daha sonra</translation>
    </message>
    <message>
        <source>cut_SwitchLanguageRestart</source>
        <translation>Şimdi yeniden başlat</translation>
    </message>
</context>
<context>
    <name>KLT6PrintView</name>
    <message>
        <source>cut_Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>cut_TagAdded</source>
        <translation>Kayıt işaretleri eklendi</translation>
    </message>
    <message>
        <source>cut_TagAddedDesc</source>
        <translation>Sayfa kayıt işaretleriyle yazdırılır; makine kesmeden önce bunları tarar.</translation>
    </message>
    <message>
        <source>cut_ConnectPrinter</source>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>打印尺寸</source>
        <translation>Baskı boyutu</translation>
    </message>
    <message>
        <source>cut_Copies</source>
        <translation>Kopya</translation>
    </message>
    <message>
        <source>cut_PrintCheck</source>
        <translation>Baskıyı denetleyin</translation>
    </message>
    <message>
        <source>cut_PrintCheckDesc</source>
        <translation>Kayıt işaretlerinin net ve eksiksiz basıldığından emin olun.</translation>
    </message>
    <message>
        <source>cut_Reprint</source>
        <translation>Yeniden yazdır</translation>
    </message>
    <message>
        <source>cut_Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>cut_SelectPrinter</source>
        <translation>Bir yazıcı seçin</translation>
    </message>
    <message>
        <source>cut_PrintCheckDescT6</source>
        <translation>Kayıt işaretlerinin net basıldığından emin olun, ardından kâğıdı matın üzerine koyun.</translation>
    </message>
    <message>
        <source>cut_PrintCheckDescT7</source>
        <translation>Kayıt işaretlerinin net basıldığından emin olun, ardından kâğıdı makineye yükleyin.</translation>
    </message>
    <message>
        <source>cut_printedDesc3</source>
        <translation>Basılı kâğıdı denetleyin</translation>
    </message>
    <message>
        <source>cut_printedDesc1</source>
        <translation>Kâğıdı yüklerken basılı orta çizgiyi makinenin ortasıyla hizalayın.</translation>
    </message>
    <message>
        <source>cut_printedDesc2</source>
        <translation>Basılı kâğıdı işaretler önde olacak şekilde makineye düz yükleyin.</translation>
    </message>
    <message>
        <source>cut_printedTips</source>
        <translation>Sayfa kayıt işaretleri ve yükleme için bir orta çizgiyle yazdırılır.</translation>
    </message>
    <message>
        <source>cut_printedTips1</source>
        <translation>Sayfa kayıt işaretleriyle yazdırılır; makine kesmeden önce bunları tarar.</translation>
    </message>
    <message>
        <source>cut_Printing</source>
        <translation>Yazdırılıyor</translation>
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
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>İçerik</translation>
    </message>
</context>
<context>
    <name>KLWarningWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_ok</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLBeginner</name>
    <message>
        <source>cut_viewtutorials_entrance</source>
        <translation>Eğitimlere ihtiyaç duyduğunuzda buradan ulaşabilirsiniz</translation>
    </message>
    <message>
        <source>cut_finishdesign_clickmake</source>
        <translation>Tasarım bitti mi? Üret&apos;e tıklayın</translation>
    </message>
    <message>
        <source>cut_SelectPlate_guide</source>
        <translation>Kullandığınız matı seçin</translation>
    </message>
    <message>
        <source>cut_clikeconfirm_nextstep</source>
        <translation>Devam etmek için Onayla&apos;ya tıklayın</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLBubbleWidget</name>
    <message>
        <source>cut_Next</source>
        <translation>İleri</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLFontCard</name>
    <message>
        <source>cut_CFree</source>
        <translation>Ücretsiz</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLLineEditInputName</name>
    <message>
        <source>cut_CommClear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>cut_CProjectNameLimit</source>
        <translation>Ad en fazla %1 karakter olabilir</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLLineEditSearch</name>
    <message>
        <source>cut_CommClear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>cut_CSearch</source>
        <translation>Ara</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLMaskWidgetBase</name>
    <message>
        <source>cut_skip</source>
        <translation>Atla</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLToast</name>
    <message>
        <source>check</source>
        <translation>Görüntüle</translation>
    </message>
</context>
<context>
    <name>LayerCtrlFrame</name>
    <message>
        <source>cut_ViewTutorial</source>
        <translation>Eğitimi izle</translation>
    </message>
    <message>
        <source>cut_ViewTutorials</source>
        <translation>Eğitimler</translation>
    </message>
    <message>
        <source>cut_layer</source>
        <translation>Katmanlar</translation>
    </message>
    <message>
        <source>cut_colorSync</source>
        <translation>Renk eşitleme</translation>
    </message>
    <message>
        <source>cut_LongPressAndDrag</source>
        <translation>Bir öğeye basılı tutup başka bir renge sürükleyin</translation>
    </message>
    <message>
        <source>cut_DeleteImage</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>cut_DeleteLayerFromCanvas</source>
        <translation>Seçili katmanları tuvalden sil</translation>
    </message>
    <message>
        <source>cut_GroupLayers</source>
        <translation>Grupla</translation>
    </message>
    <message>
        <source>cut_MergeMultipleLayers</source>
        <translation>Seçili katmanları tek grupta topla</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Grubu çöz</translation>
    </message>
    <message>
        <source>cut_UngroupLayerMultipleLayers</source>
        <translation>Grubu katmanlarına ayır</translation>
    </message>
    <message>
        <source>cut_CopyAndPaste</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>cut_CopyLayerToCanvas</source>
        <translation>Seçili katmanları tuvalde çoğalt</translation>
    </message>
    <message>
        <source>cut_Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>cut_UndoPrevious</source>
        <translation>Son adımı geri al</translation>
    </message>
    <message>
        <source>cut_Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>cut_RedoUndone</source>
        <translation>Geri alınan adımı yinele</translation>
    </message>
    <message>
        <source>cut_slice</source>
        <translation>Dilimle</translation>
    </message>
    <message>
        <source>cut_PlaceholderSlice</source>
        <translation>Seçili şekilleri çakıştıkları yerden kes</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Kaynaştır</translation>
    </message>
    <message>
        <source>cut_PlaceholderMerge</source>
        <translation>Seçili şekilleri tek bir dış hatta birleştir</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>İliştir</translation>
    </message>
    <message>
        <source>cut_PlaceholderAttach</source>
        <translation>Seçili katmanları matta yerlerinde birlikte tut</translation>
    </message>
    <message>
        <source>cut_flat</source>
        <translation>Düzleştir</translation>
    </message>
    <message>
        <source>cut_PlaceholderFlatten</source>
        <translation>Seçili katmanları tek bir görsel olarak yazdır ve dış hattını kes</translation>
    </message>
    <message>
        <source>cut_Separate</source>
        <translation>Ayır</translation>
    </message>
    <message>
        <source>cut_unFlatten</source>
        <translation>Düzleştirmeyi geri al</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Yazdır ve kes</translation>
    </message>
    <message>
        <source>cut_weld</source>
        <translation>Kaynak yap</translation>
    </message>
    <message>
        <source>cut_weld_explain</source>
        <translation>Seçili şekilleri tek bir dış hatta birleştir; çakıştıkları yerdeki iç çizgiler kalkar</translation>
    </message>
    <message>
        <source>cut_unify</source>
        <translation>Birleştir</translation>
    </message>
    <message>
        <source>cut_unify_explain</source>
        <translation>Seçili şekilleri, her dış hattı koruyan tek bir şekle dönüştür</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>cut_subtract_explain</source>
        <translation>Üstteki şekilleri en alttakinden kes</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Kesiştir</translation>
    </message>
    <message>
        <source>cut_intersect_explain</source>
        <translation>Yalnızca seçili şekillerin çakıştığı kısmı koru</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Hariç tut</translation>
    </message>
    <message>
        <source>cut_differenceSet_explain</source>
        <translation>Yalnızca seçili şekillerin çakışmadığı kısımları koru</translation>
    </message>
    <message>
        <source>cut_UndoDifferrnce</source>
        <translation>Hariç tutmayı geri al</translation>
    </message>
    <message>
        <source>cut_UndoMerge</source>
        <translation>Kaynaştırmayı geri al</translation>
    </message>
    <message>
        <source>cut_mergeLayers</source>
        <translation>Katmanları kaynaştır</translation>
    </message>
    <message>
        <source>cut_UndoUnification</source>
        <translation>Birleştirmeyi geri al</translation>
    </message>
    <message>
        <source>cut_UndoSub</source>
        <translation>Çıkarmayı geri al</translation>
    </message>
    <message>
        <source>cut_UndoIntersect</source>
        <translation>Kesiştirmeyi geri al</translation>
    </message>
    <message>
        <source>cut_UndoMultiple</source>
        <translation>Kaynaştırmayı geri al</translation>
    </message>
</context>
<context>
    <name>LayerCtrlFrameItem</name>
    <message>
        <source>cut_Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>cut_Unhide</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>cut_Drop</source>
        <translation>Başka bir renge sürükleyin</translation>
    </message>
    <message>
        <source>cut_Reeor</source>
        <translation>Bu katman olduğu gibi üretilemez</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Yazdır ve kes</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Dalgalı kesim</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Delikli kesim</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Gömme baskı</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Gravür</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Kabartma</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Folyo transferi</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Pilyaj</translation>
    </message>
    <message>
        <source>cut_NoSupported</source>
        <translation> bu katmanı üretemez</translation>
    </message>
    <message>
        <source>cut_And</source>
        <translation> şunları üretemez: </translation>
    </message>
    <message>
        <source>cut_NotMatch</source>
        <translation>. Bu katman için başka bir kesim türü seçin.</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>inç</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_AdjustMaterial</source>
        <translation>Katman, matından veya baskı alanından büyük. En fazla %1 olabilir.</translation>
    </message>
    <message>
        <source>cut_SizeLarge</source>
        <translation>Katman çok büyük</translation>
    </message>
</context>
<context>
    <name>LeftExpandPanel</name>
    <message>
        <source>推荐模版</source>
        <translation>Önerilen şablonlar</translation>
    </message>
    <message>
        <source>面板</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filtrele</translation>
    </message>
    <message>
        <source>「%1」内容区</source>
        <translation>%1 içeriği</translation>
    </message>
    <message>
        <source>This panel&apos;s content is not available in this version.</source>
        <translation>Bu panelin içeriği bu sürümde kullanılamıyor.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Switch to the cutting mode</source>
        <translation>Kesim moduna geç</translation>
    </message>
    <message>
        <source>画布</source>
        <translation>Tuval</translation>
    </message>
    <message>
        <source>Switching to %1 restarts the program in its cutting mode. The label editor closes with its %2 open tabs, and their labels are lost: this version cannot save labels.</source>
        <translation>%1 moduna geçmek programı kesim modunda yeniden başlatır. Etiket düzenleyici açık %2 sekmesiyle birlikte kapanır ve bu etiketler kaybolur: bu sürüm etiket kaydedemez.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Close the label editor</source>
        <translation>Etiket düzenleyiciyi kapat</translation>
    </message>
    <message>
        <source>The label editor closes, and the labels of its open tabs are lost: this version cannot save labels.</source>
        <translation>Etiket düzenleyici kapanır ve açık sekmelerindeki etiketler kaybolur: bu sürüm etiket kaydedemez.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>QuestionPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>MakeEditPlateWidget</name>
    <message>
        <source>cut_EditMat</source>
        <translation>Matı düzenle</translation>
    </message>
    <message>
        <source>cut_EditMaterial</source>
        <translation>Bu mattaki nesneleri taşıyın ve döndürün.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>MakeHideElementListFrame</name>
    <message>
        <source>cut_HideMaterial</source>
        <translation>Gizli nesneler</translation>
    </message>
    <message>
        <source>cut_SelectHideMaterial</source>
        <translation>Matta yeniden gösterilecek nesneleri seçin.</translation>
    </message>
    <message>
        <source>cut_Unhide</source>
        <translation>Göster</translation>
    </message>
</context>
<context>
    <name>MakeMirrorTipFrame</name>
    <message>
        <source>cut_OpenMirror</source>
        <translation>Ütüyle yapışan veya başka bir ters malzeme mi kesiyorsunuz? Bu mat için Ayna&apos;yı açın.</translation>
    </message>
</context>
<context>
    <name>MakePageWindow</name>
    <message>
        <source>cut_CutDataRefused</source>
        <translation>Bu mattaki bazı şekiller kesim verisine dönüştürülemedi, bu yüzden bu matın hiçbir kısmı makineye gönderilmiyor. Tuvale dönün, şekilleri (boyutlarını ve konumlarını) kontrol edin ve Üret&apos;e yeniden basın.</translation>
    </message>
    <message>
        <source>cut_CutDataRefusedTitle</source>
        <translation>Mat kesilemiyor</translation>
    </message>
    <message>
        <source>cut_NothingToCutTitle</source>
        <translation>Kesilecek bir şey yok</translation>
    </message>
    <message>
        <source>cut_NothingToCut</source>
        <translation>Bu mattaki hiçbir şeklin makinenin yaptığı bir işlemi yok: kesim türü olmayan şekiller üretilmez. Tuvale dönün, onlara bir kesim türü (Kesim, Kalem, ...) verin ve Üret&apos;e yeniden basın.</translation>
    </message>
    <message>
        <source>cut_PressCalibrationNotYet</source>
        <translation>Bıçak basıncı kalibrasyonu bu sürümde henüz kullanılamıyor. Şimdi kesmek için Kalibrasyonu atla&apos;yı seçin.</translation>
    </message>
    <message>
        <source>cut_MatCount</source>
        <translation>Mat sayısı</translation>
    </message>
    <message>
        <source>cut_NumberOfMake</source>
        <translation>Kopya</translation>
    </message>
    <message>
        <source>cut_mat_Pad_settings</source>
        <translation>Mat ayarları</translation>
    </message>
    <message>
        <source>cut_Hidden</source>
        <translation>Gizli</translation>
    </message>
    <message>
        <source>cut_Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>cut_confirmmat_click</source>
        <translation>Matları denetleyin, ardından İleri&apos;ye tıklayın</translation>
    </message>
    <message>
        <source>cut_ConfirmAction</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>cut_UndoOperation</source>
        <translation>Matlardaki değişiklikler (aynalanmış matlar, gizlenen, taşınan veya düzenlenen öğeler) kaybolacak. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>cut_acknowledge</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Bağlı makine yok</translation>
    </message>
    <message>
        <source>cut_machine_disconnected</source>
        <translation>Devam etmek için bir makine bağlayın.</translation>
    </message>
    <message>
        <source>cut_NewBeginTip_DeviceDisconnect</source>
        <translation>Eğitim, bir makine bağlanınca devam eder.</translation>
    </message>
    <message>
        <source>cut_UpgradeReconnect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>cut_exittutorial</source>
        <translation>Eğitimden çık</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_FinePointBlade</source>
        <translation>İnce uçlu bıçak</translation>
    </message>
    <message>
        <source>cut_DeepPointBlade</source>
        <translation>Derin kesim bıçağı</translation>
    </message>
    <message>
        <source>cut_KnifeBlade</source>
        <translation>Bıçak</translation>
    </message>
    <message>
        <source>cut_RotaryBlade</source>
        <translation>Döner bıçak</translation>
    </message>
    <message>
        <source>cut_WavyBlade</source>
        <translation>Dalgalı bıçak</translation>
    </message>
    <message>
        <source>cut_PerforationBlade</source>
        <translation>Delme bıçağı</translation>
    </message>
    <message>
        <source>cut_SingleScoringWheel</source>
        <translation>Tekli pilyaj tekerleği</translation>
    </message>
    <message>
        <source>cut_DoubleScoringWheel</source>
        <translation>Çiftli pilyaj tekerleği</translation>
    </message>
    <message>
        <source>cut_EngraveTool</source>
        <translation>Gravür aracı</translation>
    </message>
    <message>
        <source>cut_DebossTool</source>
        <translation>Gömme baskı aracı</translation>
    </message>
    <message>
        <source>cut_blade_seterror</source>
        <translation>Makinede yanlış araç var</translation>
    </message>
    <message>
        <source>cut_blade_seterror_guide</source>
        <translation>Makinede bu geçişin gerektirdiğinden farklı bir araç var. Gösterildiği gibi &quot;%1&quot; aracını araç tutucuya takın, ardından yeniden başlatın.</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>2</source>
        <translation>Makine değişti: tasarım onun için yeniden hazırlanıyor.</translation>
    </message>
    <message>
        <source>cut_machine_notcompatible</source>
        <translation>Bu makine tasarımı üretemiyor</translation>
    </message>
    <message>
        <source>cut_machine_notcompatible_explain</source>
        <translation>Tasarım, bu makinenin almadığı bir araç kullanıyor. Bunu üretebilen bir makine bağlayın ya da tasarımdaki araçları değiştirin.</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>inç</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>Kesim matının uzunluğu uyuşmuyor</translation>
    </message>
    <message>
        <source>cut_cutError1</source>
        <translation>1. Matı çıkarmak için [Yükle/Çıkar] düğmesine basın
2. Yerine %1 matını takın</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>İnç</translation>
    </message>
    <message>
        <source>cut_CheckMat</source>
        <translation>Algılanıyor...</translation>
    </message>
    <message>
        <source>cut_unrecognized_title</source>
        <translation>Bıçak tanınmadı</translation>
    </message>
    <message>
        <source>cut_unrecognized</source>
        <translation>Sağ kıskaçta bir bıçak takılı olup olmadığını denetleyin.
Takılıysa, bıçağın tanınmaması kesimi etkilemediğinden, kesmeye devam etmek için yanıp sönen [Başlat] düğmesine basabilirsiniz.</translation>
    </message>
    <message>
        <source>cut_Reposition</source>
        <translation>Bıçağı yeniden konumlandır</translation>
    </message>
    <message>
        <source>cut_Presscontinue</source>
        <translation>Devam etmek için [Başlat] düğmesine basın</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Kesim sorunu algılandı</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>X ekseni motor hatası</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Y ekseni motor hatası</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Malzeme hatası</translation>
    </message>
    <message>
        <source>cut_MaterialMissCentre</source>
        <translation>Matın eksiksiz, hasarsız ve doğru yönde yerleştirildiğinden emin olun.</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>Makine arızalı ve normal çalışamıyor. Lütfen müşteri hizmetlerine başvurun. (Hata: Bıçak X ekseninin pozitif sınırını aştı.)</translation>
    </message>
    <message>
        <source>cut_Cutting_Tips</source>
        <translation>Kesim ipuçları</translation>
    </message>
    <message>
        <source>cut_Cutting_Content</source>
        <translation>En iyi kesim sonuçları için lütfen önce bıçak basıncı kalibrasyonunu yapın.
Kalibrasyonu atlamayı seçerseniz şunlardan emin olun:
1. Malzeme Ferrow markalıdır.
2. Kullandığınız malzeme uygulamada seçilenle tam olarak aynıdır.</translation>
    </message>
    <message>
        <source>cut_DontTip</source>
        <translation>Bir daha gösterme</translation>
    </message>
    <message>
        <source>cut_Skip_Calibration</source>
        <translation>Kalibrasyonu atla</translation>
    </message>
    <message>
        <source>cut_Blade_pressure</source>
        <translation>Bıçak basıncı kalibrasyonu</translation>
    </message>
    <message>
        <source>cut_unplaced_title</source>
        <translation>Malzemedeki sensör işaretleri algılanamadı.</translation>
    </message>
    <message>
        <source>cut_unplaced_printpaper</source>
        <translation>1. Kesim matını çıkarmak için [Yükle/Çıkar] düğmesine basın
2. Yeniden yazdırın
Sorun sürerse lütfen müşteri hizmetlerine başvurun.</translation>
    </message>
    <message>
        <source>cut_cutError</source>
        <translation>1. Kesim matını çıkarmak için [Yükle/Çıkar] düğmesine basın
2. Malzeme çıkışını temizleyin
Sorun sürerse lütfen müşteri hizmetlerine başvurun.</translation>
    </message>
    <message>
        <source>cut_settingOutOfRange</source>
        <translation>%2 için &quot;%1&quot; değeri malzemenin ve makinenin kabul ettiği aralığın (%3 ile %4) dışında, bu yüzden makineye hiçbir şey gönderilmedi.
Lütfen malzemenin ayarlarını denetleyin, ardından yeniden başlatın.</translation>
    </message>
    <message>
        <source>cut_settingPressure</source>
        <translation>basınç</translation>
    </message>
    <message>
        <source>cut_settingSpeed</source>
        <translation>hız</translation>
    </message>
    <message>
        <source>cut_machineSilent</source>
        <translation>Makine uzun süredir işin durumunu bildirmedi, bu yüzden iş sonlandırıldı.
Makineyi ve kesim matını denetleyin, ardından işi yeniden başlatın.</translation>
    </message>
    <message>
        <source>cut_packetRefused</source>
        <translation>Makine işin bir kısmını almadı, bu yüzden iş sonlandırıldı ve başka bir şey gönderilmedi.
Lütfen kesim matını çıkarmak için [Yükle/Çıkar] düğmesine basın, ardından işi yeniden başlatın.</translation>
    </message>
    <message>
        <source>cut_bladeobstacles</source>
        <translation>1. Kesim matını çıkarmak için [Yükle/Çıkar] düğmesine basın
2. Makineyi yeniden başlatın
Sorun sürerse lütfen müşteri hizmetlerine başvurun.</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Onayla</translation>
    </message>
</context>
<context>
    <name>MakePrintSetWidget</name>
    <message>
        <source>cut_Count</source>
        <translation>Kopya</translation>
    </message>
    <message>
        <source>cut_AddBorder</source>
        <translation>Kenarlık ekle</translation>
    </message>
    <message>
        <source>cut_UsingSystemDialogs</source>
        <translation>Sistemin yazdırma penceresini kullan</translation>
    </message>
    <message>
        <source>cut_Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF dosyaları (*.pdf);;Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>MakeToolItem</name>
    <message>
        <source>cut_Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>cut_Base</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Kalem</translation>
    </message>
</context>
<context>
    <name>MakeWarningWidget</name>
    <message>
        <source>cut_I_know</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>MakeWarningWidgetT6</name>
    <message>
        <source>cut_I_know</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>MaterSetWidget</name>
    <message>
        <source>cut_NothingToCutTip</source>
        <translation>Makine bu mattaki şekillerden hiçbir şey üretmiyor (%1). Tuvalde onlara bir kesim türü verin.</translation>
    </message>
    <message>
        <source>cut_NothingToCutTitle</source>
        <translation>Kesilecek bir şey yok</translation>
    </message>
    <message>
        <source>cut_NoCutType</source>
        <translation>Kesim türü yok</translation>
    </message>
    <message>
        <source>cut_mat_stepnumber</source>
        <translation>Mat %1</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>inç</translation>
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
        <translation>Matsız</translation>
    </message>
    <message>
        <source>cut_OnCardMat</source>
        <translation>Kart matında</translation>
    </message>
    <message>
        <source>cut_OnShortPad</source>
        <translation>Kısa matta</translation>
    </message>
    <message>
        <source>cut_OnLongPad</source>
        <translation>Uzun matta</translation>
    </message>
    <message>
        <source>cut_onMatGeneral</source>
        <translation>Standart matta</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Kesim</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Dalgalı kesim</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Delikli kesim</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Çiz</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Kabartma</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Gömme baskı</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Gravür</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Yazdır ve kes</translation>
    </message>
    <message>
        <source>cut_guide</source>
        <translation>Kılavuz çizgisi</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Pilyaj</translation>
    </message>
    <message>
        <source>cut_Fine</source>
        <translation>İnce</translation>
    </message>
    <message>
        <source>cut_middle</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>cut_Thick</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Folyo transferi</translation>
    </message>
    <message>
        <source>cut_symbolComma</source>
        <translation>,</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>cut_OperationType</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <source>cut_LoadType</source>
        <translation>Yükleme türü</translation>
    </message>
    <message>
        <source>cut_MatSize2</source>
        <translation>Mat boyutu</translation>
    </message>
    <message>
        <source>cut_MirrorImage</source>
        <translation>Ayna görüntüsü</translation>
    </message>
</context>
<context>
    <name>MoveNewPlateWidget</name>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Mat rengi</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_New</source>
        <translation>Yeni</translation>
    </message>
</context>
<context>
    <name>MovePlateWidget</name>
    <message>
        <source>cut_MoveObjects</source>
        <translation>Nesneyi taşı</translation>
    </message>
    <message>
        <source>cut_MoveObjects_guide</source>
        <translation>Seçili nesnenin taşınacağı matı seçin ya da nesneyi yeni bir mata koyun.</translation>
    </message>
    <message>
        <source>cut_NewPlateColor</source>
        <translation>Yeni mat</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>cut_Current_pad</source>
        <translation>Geçerli mat</translation>
    </message>
    <message>
        <source>cut_UnableMoveToPlate</source>
        <translation>Nesne bu mata taşınamaz</translation>
    </message>
</context>
<context>
    <name>NewDeviceTipsView</name>
    <message>
        <source>cut_ChangeDevice</source>
        <translation>Makineyi değiştir</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>cut_NewDevice</source>
        <translation>Başka bir makine takıldı. Yeni makineye geçilsin mi?</translation>
    </message>
    <message>
        <source>cut_ChangeMachineCurrent</source>
        <translation>Kullanılan makine:</translation>
    </message>
    <message>
        <source>cut_ChangeMachineNew</source>
        <translation>Yeni makine:</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Onayla</translation>
    </message>
</context>
<context>
    <name>PlateItem</name>
    <message>
        <source>cut_UnableMoveToPlate</source>
        <translation>Nesne bu mata taşınamaz</translation>
    </message>
    <message>
        <source>Insert Direction</source>
        <translation>Besleme yönü</translation>
    </message>
</context>
<context>
    <name>PlatePushButton</name>
    <message>
        <source>Insert Direction</source>
        <translation>Besleme yönü</translation>
    </message>
</context>
<context>
    <name>PlateSetting</name>
    <message>
        <source>cut_PadSelection</source>
        <translation>Mat seçimi</translation>
    </message>
    <message>
        <source>cut_ChoosePadConsumable</source>
        <translation>Malzemeniz için matı seçin</translation>
    </message>
    <message>
        <source>cut_RecordThisOption</source>
        <translation>Bu seçimi hatırla</translation>
    </message>
    <message>
        <source>cut_RecordConsumablesTips</source>
        <translation>Bir sonraki iş bu matı sormadan kullanır</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>cut_NoCushionPlate</source>
        <translation>Matsız</translation>
    </message>
    <message>
        <source>cut_OnlySmartConsumables</source>
        <translation>Yalnızca akıllı malzemeler</translation>
    </message>
    <message>
        <source>cut_OnShortPad</source>
        <translation>Kısa matta</translation>
    </message>
    <message>
        <source>cut_onMat</source>
        <translation>Matta</translation>
    </message>
    <message>
        <source>cut_OnLongPad</source>
        <translation>Uzun matta</translation>
    </message>
    <message>
        <source>cut_OnCardMat</source>
        <translation>Kart matında</translation>
    </message>
    <message>
        <source>cut_cardPadSelect</source>
        <translation>Kartlar için</translation>
    </message>
    <message>
        <source>cut_MultipleStyles</source>
        <translation>Birden fazla mat</translation>
    </message>
    <message>
        <source>cut_ManuallySelectDuring</source>
        <translation>Üretim sırasında seç</translation>
    </message>
    <message>
        <source>cut_SuitableAllConsumables</source>
        <translation>Tüm malzemelere uygun</translation>
    </message>
</context>
<context>
    <name>PLT_Manager</name>
    <message>
        <source>cut_CutFailed</source>
        <translation>Kesim başarısız. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>cut_MatLengthError</source>
        <translation>Mat boyutu uygun değil. Lütfen %1 matıyla değiştirin.</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>İnç</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>X ekseni motor hatası</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Y ekseni motor hatası</translation>
    </message>
    <message>
        <source>cut_centerError</source>
        <translation>Malzemenin ortası algılanamıyor.</translation>
    </message>
    <message>
        <source>cut_leftRightError</source>
        <translation>Malzemenin sol veya sağ kenarı algılanamıyor.</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>Makine arızalı ve normal çalışamıyor. Lütfen müşteri hizmetlerine başvurun. (Hata: Bıçak X ekseninin pozitif sınırını aştı.)</translation>
    </message>
    <message>
        <source>cut_otherError</source>
        <translation>Bilinmeyen hata</translation>
    </message>
</context>
<context>
    <name>ShadowLabel</name>
    <message>
        <source>cut_RotateLayer</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>cut_HideLayer</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>cut_MoveLayer</source>
        <translation>Başka bir mata taşı</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>夏日清凉</source>
        <translation>Yaz esintisi</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>新建画布</source>
        <translation>Yeni tuval</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Ekranı kapla</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>ToolBarItem</name>
    <message>
        <source>cut_NoCutType</source>
        <translation>Kesim türü yok</translation>
    </message>
    <message>
        <source>cut_AlignNeedsTwoShapes</source>
        <translation>Hizalamak için iki veya daha fazla şekil seçin.</translation>
    </message>
    <message>
        <source>cut_DefaultFontName</source>
        <translation>Varsayılan yazı tipi</translation>
    </message>
    <message>
        <source>cut_OperateType</source>
        <translation>Kesim türü</translation>
    </message>
    <message>
        <source>cut_Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>cut_Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>cut_Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>cut_LeftAlign_win</source>
        <translation>Sola hizala</translation>
    </message>
    <message>
        <source>cut_canvas_tool_align_center</source>
        <translation>Ortala</translation>
    </message>
    <message>
        <source>cut_RightAlign_win</source>
        <translation>Sağa hizala</translation>
    </message>
    <message>
        <source>cut_FontSize</source>
        <translation>Yazı tipi boyutu</translation>
    </message>
    <message>
        <source>cut_fontKerning</source>
        <translation>Harf aralığı</translation>
    </message>
    <message>
        <source>cut_FontStyle</source>
        <translation>Yazı tipi stili</translation>
    </message>
    <message>
        <source>cut_lineSpace</source>
        <translation>Satır aralığı</translation>
    </message>
    <message>
        <source>cut_curve</source>
        <translation>Eğri</translation>
    </message>
    <message>
        <source>cut_Simple_Select_All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>cut_SelectAllObject</source>
        <translation>Tüm nesneleri seç</translation>
    </message>
    <message>
        <source>cut_MoveUp</source>
        <translation>Öne getir</translation>
    </message>
    <message>
        <source>cut_MoveDown</source>
        <translation>Arkaya gönder</translation>
    </message>
    <message>
        <source>cut_MoveUpSelectObject</source>
        <translation>Seçimi yukarı taşı</translation>
    </message>
    <message>
        <source>cut_MoveDownSelectObject</source>
        <translation>Seçimi aşağı taşı</translation>
    </message>
    <message>
        <source>cut_Flip</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>cut_elementAlignment</source>
        <translation>Hizala</translation>
    </message>
    <message>
        <source>cut_FlipSelectObject</source>
        <translation>Seçimi çevir</translation>
    </message>
    <message>
        <source>cut_SetSelectObjectAlign</source>
        <translation>Seçimi hizala</translation>
    </message>
    <message>
        <source>cut_Combo</source>
        <translation>Grupla</translation>
    </message>
    <message>
        <source>cut_rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>cut_ComboMultipleObject</source>
        <translation>Nesneleri grupla</translation>
    </message>
    <message>
        <source>cut_DeselectAll</source>
        <translation>Tüm seçimi kaldır</translation>
    </message>
    <message>
        <source>cut_canvas_tool_deselectall</source>
        <translation>Tüm nesnelerin seçimini kaldır</translation>
    </message>
    <message>
        <source>cut_warp</source>
        <translation>Çarpıt</translation>
    </message>
    <message>
        <source>cut_offset2</source>
        <translation>Ofset</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>cut_height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>cut_SwitchToUnlock</source>
        <translation>Oranların kilidini aç</translation>
    </message>
    <message>
        <source>cut_XAxisLocation</source>
        <translation>X konumu</translation>
    </message>
    <message>
        <source>cut_YAxisLocation</source>
        <translation>Y konumu</translation>
    </message>
    <message>
        <source>cut_SwitchToLock</source>
        <translation>Oranları kilitle</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Folyo transferi</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Kesim</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Dalgalı kesim</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Delikli kesim</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Çiz</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Kabartma</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Gömme baskı</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Gravür</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Yazdır ve kes</translation>
    </message>
    <message>
        <source>cut_guide</source>
        <translation>Kılavuz çizgisi</translation>
    </message>
    <message>
        <source>cut_Fine</source>
        <translation>İnce</translation>
    </message>
    <message>
        <source>cut_middle</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>cut_Thick</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>cut_Draw</source>
        <translation>Çiz</translation>
    </message>
    <message>
        <source>cut_MoveUpOne</source>
        <translation>Öne getir</translation>
    </message>
    <message>
        <source>cut_MoveToFront</source>
        <translation>En öne getir</translation>
    </message>
    <message>
        <source>cut_MoveDownOne</source>
        <translation>Arkaya gönder</translation>
    </message>
    <message>
        <source>cut_SendToBack</source>
        <translation>En arkaya gönder</translation>
    </message>
    <message>
        <source>cut_FlipHorizontally</source>
        <translation>Yatay çevir</translation>
    </message>
    <message>
        <source>cut_FlipVertically</source>
        <translation>Dikey çevir</translation>
    </message>
    <message>
        <source>cut_LeftAlign</source>
        <translation>Sola hizala</translation>
    </message>
    <message>
        <source>cut_HorizontalCenter</source>
        <translation>Yatay ortala</translation>
    </message>
    <message>
        <source>cut_RightAlign</source>
        <translation>Sağa hizala</translation>
    </message>
    <message>
        <source>cut_alignVerTop</source>
        <translation>Üste hizala</translation>
    </message>
    <message>
        <source>cut_VerticallyCenter</source>
        <translation>Dikey ortala</translation>
    </message>
    <message>
        <source>cut_AlignVerticalBottom</source>
        <translation>Alta hizala</translation>
    </message>
    <message>
        <source>cut_LeftCenter</source>
        <translation>Ortala</translation>
    </message>
    <message>
        <source>cut_HorizontalDistribution</source>
        <translation>Yatay dağıt</translation>
    </message>
    <message>
        <source>cut_VerticalDistribution</source>
        <translation>Dikey dağıt</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Grubu çöz</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Pilyaj</translation>
    </message>
    <message>
        <source>cut_NoSetProperties</source>
        <translation>Bu kesim türü için ayarlanacak renk yok</translation>
    </message>
    <message>
        <source>cut_ModifyMaterialColor</source>
        <translation>Malzeme rengini değiştir</translation>
    </message>
    <message>
        <source>cut_ModifyPenProperties</source>
        <translation>Kalemi değiştir</translation>
    </message>
    <message>
        <source>cut_NoSetMultiObjectProperties</source>
        <translation>Birden çok türde nesne seçili</translation>
    </message>
    <message>
        <source>cut_MultiOperation</source>
        <translation>Çeşitli</translation>
    </message>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Malzeme rengi</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>inç</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>文件</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>制作</source>
        <translation>Üret</translation>
    </message>
</context>
<context>
    <name>UISignalManager</name>
    <message>
        <source>cut_Pen</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Yazdır ve kes</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Kesim</translation>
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
        <translation>Yeni sürüm var</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Daha sonra</translation>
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
        <translation>Daha sonra yükselt</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Şimdi yükselt</translation>
    </message>
    <message>
        <source>cut_btFwUpdate</source>
        <translation>Bluetooth modülü güncellemesi</translation>
    </message>
    <message>
        <source>cut_btFwUpdateDesc</source>
        <translation>Makinenin Bluetooth modülü için yeni bir sürüm var. Güncelleme sırasında makineyi açık ve bağlı tutun.</translation>
    </message>
</context>
<context>
    <name>UpgradeMsgBox</name>
    <message>
        <source>cut_Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Anladım</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>cut_UpdateFailedTitle</source>
        <translation>Yükseltme başarısız</translation>
    </message>
    <message>
        <source>cut_UpgradeFailed</source>
        <translation>Ürün yazılımı yükseltilemedi. Bağlantıyı denetleyip yeniden deneyin ya da yardım merkezine bakın.</translation>
    </message>
    <message>
        <source>cut_aboutferrow_upgrade_success</source>
        <translation>Yükseltme tamamlandı</translation>
    </message>
    <message>
        <source>cut_btFwUpdateComplete</source>
        <translation>Bluetooth modülü güncellendi.</translation>
    </message>
</context>
<context>
    <name>UpgradeProcess</name>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_DonotDisconnect</source>
        <translation>Yükseltme sırasında makinenin bağlantısını kesmeyin veya makineyi kapatmayın.</translation>
    </message>
    <message>
        <source>cut_btFwUpdate</source>
        <translation>Bluetooth modülü güncellemesi</translation>
    </message>
</context>
<context>
    <name>UpgradeProcessView</name>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>cut_DonotDisconnect</source>
        <translation>Yükseltme sırasında makinenin bağlantısını kesmeyin veya makineyi kapatmayın.</translation>
    </message>
    <message>
        <source>cut_FirmwareUpgrade</source>
        <translation>Ürün yazılımı yükseltmesi</translation>
    </message>
    <message>
        <source>cut_Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Anladım</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>cut_UpdateFailedTitle</source>
        <translation>Yükseltme başarısız</translation>
    </message>
    <message>
        <source>cut_UpgradeFailed</source>
        <translation>Ürün yazılımı yükseltilemedi. Bağlantıyı denetleyip yeniden deneyin ya da yardım merkezine bakın.</translation>
    </message>
    <message>
        <source>cut_aboutferrow_upgrade_success</source>
        <translation>Yükseltme tamamlandı</translation>
    </message>
    <message>
        <source>cut_firmware_upgrade_success</source>
        <translation>Makinenin ürün yazılımı yükseltildi. Makine yeniden başlıyor; devam etmek için yeniden bağlayın.</translation>
    </message>
</context>
<context>
    <name>UpgradeFiles</name>
    <message>
        <source>cut_UpdateWithoutChecksum</source>
        <translation>Sunulan güncelleme reddedildi: dosyasını doğrulamak için geçerli bir sağlama toplamı belirtmiyor. Hiçbir şey indirilmedi veya yüklenmedi.</translation>
    </message>
</context>
<context>
    <name>UploadCanvasView</name>
    <message>
        <source>cut_showOriginal</source>
        <translation>Orijinali göster</translation>
    </message>
    <message>
        <source>cut_zoomIn</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>cut_zoomOut</source>
        <translation>Uzaklaştır</translation>
    </message>
</context>
<context>
    <name>UploadLayerPageView</name>
    <message>
        <source>cut_Single</source>
        <translation>Tek katman</translation>
    </message>
    <message>
        <source>cut_Multi</source>
        <translation>Çok katman</translation>
    </message>
    <message>
        <source>cut_layer</source>
        <translation>Katmanlar</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Yükleniyor</translation>
    </message>
</context>
<context>
    <name>UploadPageView</name>
    <message>
        <source>cut_UploadImage</source>
        <translation>Görsel yükle</translation>
    </message>
    <message>
        <source>cut_HereAdd</source>
        <translation>bir dosya seçin</translation>
    </message>
    <message>
        <source>cut_DragImgTo</source>
        <translation>Bir görseli buraya sürükleyin veya </translation>
    </message>
    <message>
        <source>cut_Types</source>
        <translation>SVG, PNG, JPG, JPEG, BMP, GIF ve HEIC görseller</translation>
    </message>
    <message>
        <source>cut_SelectUnsupportedType</source>
        <translation>Bu dosya türü desteklenmiyor, </translation>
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
        <translation>Devam et</translation>
    </message>
    <message>
        <source>cut_Pre</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_Return</source>
        <translation>Geri dön</translation>
    </message>
    <message>
        <source>cut_upload</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>cut_ImageMode</source>
        <translation>Yüklemeden çıkılsın mı? Görsel ve düzenlemeleri saklanmaz.</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>cut_UploadImageSuccess</source>
        <translation>Görsel kaydedildi</translation>
    </message>
    <message>
        <source>cut_UploadImageFailed</source>
        <translation>Görsel kaydedilemedi</translation>
    </message>
    <message>
        <source>cut_UploadSettingsCtx</source>
        <translation>Yüklenen görseller nerede saklansın? Bunu daha sonra ayarlardan değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>cut_SaveDevice</source>
        <translation>Bu bilgisayarda</translation>
    </message>
    <message>
        <source>cut_SaveCloud</source>
        <translation>Bulut kitaplığında</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>cut_UploadSettings</source>
        <translation>Yükleme ayarları</translation>
    </message>
</context>
<context>
    <name>UploadSavePageView</name>
    <message>
        <source>cut_PleaseEnter</source>
        <translation>Lütfen bir ad girin</translation>
    </message>
    <message>
        <source>cut_ImageName</source>
        <translation>Görsel adı</translation>
    </message>
    <message>
        <source>cut_NameEmpty</source>
        <translation>Lütfen önce bir ad girin</translation>
    </message>
</context>
<context>
    <name>UpperBar</name>
    <message>
        <source>cut_ImportSvg</source>
        <translation>SVG içe aktar</translation>
    </message>
    <message>
        <source>cut_PhraseUpload</source>
        <translation>İfadeyi yükle</translation>
    </message>
    <message>
        <source>cut_ProjectUpload</source>
        <translation>Projeyi yükle</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Üret</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Adsız*</translation>
    </message>
</context>
<context>
    <name>View_MainWindow</name>
    <message>
        <source>cut_begindesign</source>
        <translation>Tasarımınıza bu araçlarla başlayın</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Dosya aç...</translation>
    </message>
    <message>
        <source>cut_RenameLayer</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>cut_EditText</source>
        <translation>Metni düzenle</translation>
    </message>
    <message>
        <source>cut_Combo</source>
        <translation>Grupla</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Grubu çöz</translation>
    </message>
    <message>
        <source>cut_Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>cut_Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>cut_Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>cut_CopyAndPaste</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>cut_MoveToFront</source>
        <translation>En öne getir</translation>
    </message>
    <message>
        <source>cut_MoveUp</source>
        <translation>Öne getir</translation>
    </message>
    <message>
        <source>cut_MoveDown</source>
        <translation>Arkaya gönder</translation>
    </message>
    <message>
        <source>cut_SendToBack</source>
        <translation>En arkaya gönder</translation>
    </message>
    <message>
        <source>cut_slice</source>
        <translation>Dilimle</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Kaynaştır</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>İliştir</translation>
    </message>
    <message>
        <source>cut_unAttach</source>
        <translation>Ayır</translation>
    </message>
    <message>
        <source>cut_flatten</source>
        <translation>Düzleştir</translation>
    </message>
    <message>
        <source>cut_unFlatten</source>
        <translation>Düzleştirmeyi geri al</translation>
    </message>
    <message>
        <source>cut_weld</source>
        <translation>Kaynak yap</translation>
    </message>
    <message>
        <source>cut_unify</source>
        <translation>Birleştir</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Kesiştir</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Fark</translation>
    </message>
    <message>
        <source>cut_weld_explain</source>
        <translation>Seçili şekilleri tek bir dış hatta birleştirir; çakışan kesim çizgileri kaldırılır.</translation>
    </message>
    <message>
        <source>cut_unify_explain</source>
        <translation>Seçili şekilleri, her dış hattı koruyan tek bir şekle dönüştürür.</translation>
    </message>
    <message>
        <source>cut_subtract_explain</source>
        <translation>Üstteki şekilleri alttaki şekilden keser.</translation>
    </message>
    <message>
        <source>cut_intersect_explain</source>
        <translation>Yalnızca tüm seçili şekillerin çakıştığı alanı korur.</translation>
    </message>
    <message>
        <source>cut_differenceSet_explain</source>
        <translation>Seçili şekillerin çakıştığı alanları kaldırır ve geri kalanını korur.</translation>
    </message>
    <message>
        <source>cut_UndoDifferrnce</source>
        <translation>Farkı geri al</translation>
    </message>
    <message>
        <source>cut_UndoMerge</source>
        <translation>Kaynaştırmayı geri al</translation>
    </message>
    <message>
        <source>cut_mergeLayers</source>
        <translation>Katmanları kaynaştır</translation>
    </message>
    <message>
        <source>cut_AddError</source>
        <translation>Tuvale eklenemedi</translation>
    </message>
    <message>
        <source>cut_UndoUnification</source>
        <translation>Birleştirmeyi geri al</translation>
    </message>
    <message>
        <source>cut_UndoSub</source>
        <translation>Çıkarmayı geri al</translation>
    </message>
    <message>
        <source>cut_UndoIntersect</source>
        <translation>Kesiştirmeyi geri al</translation>
    </message>
    <message>
        <source>cut_UndoMultiple</source>
        <translation>Birleştirmeyi geri al</translation>
    </message>
    <message>
        <source>cut_UnsavedChanges</source>
        <translation>Kaydedilmemiş değişiklikler</translation>
    </message>
    <message>
        <source>cut_SaveChangesBeforeOpen</source>
        <translation>Tasarımda kaydedilmemiş değişiklikler var. Dosya onun yerini almadan önce kaydedilsin mi?</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>cut_DontSave</source>
        <translation>Kaydetme</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_NetworkError</source>
        <translation>Ağ hatası. Bağlantıyı denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>cut_RenameSuccess</source>
        <translation>Yeniden adlandırıldı</translation>
    </message>
</context>
<context>
    <name>View_Menu_Frame</name>
    <message>
        <source>cut_New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>cut_Project</source>
        <translation>Projeler</translation>
    </message>
    <message>
        <source>cut_Shape</source>
        <translation>Şekiller</translation>
    </message>
    <message>
        <source>cut_Image</source>
        <translation>Görseller</translation>
    </message>
    <message>
        <source>cut_Phrase</source>
        <translation>İfadeler</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>cut_Upload</source>
        <translation>Yükle</translation>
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
        <translation>Daha küçük mesafe</translation>
    </message>
    <message>
        <source>cut_OffsetLarger</source>
        <translation>Daha büyük mesafe</translation>
    </message>
    <message>
        <source>cut_OffsetNeedsDistance</source>
        <translation>Ofset oluşturmak için 0&apos;dan farklı bir mesafe seçin</translation>
    </message>
    <message>
        <source>cut_distance</source>
        <translation>Mesafe</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_Corner</source>
        <translation>Köşeler</translation>
    </message>
    <message>
        <source>cut_Welding</source>
        <translation>Dış hatları kaynak yap</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>inç</translation>
    </message>
</context>
<context>
    <name>update</name>
    <message>
        <source>cut_UpdateSavedAt</source>
        <translation>Yeni sürüm indirildi ve denetlendi. Şuradan yükleyin:</translation>
    </message>
</context>
<context>
    <name>SubBridge</name>
    <message>
        <source>cut_NetworkError</source>
        <translation>Ağ hatası. Bağlantıyı denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>cut_ServerReplyUnreadable</source>
        <translation>Sunucunun yanıtı okunamadı. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>cut_ProviderSignInNotSet</source>
        <translation>Bu hesap sağlayıcısıyla giriş yapma ayarlanmamış</translation>
    </message>
    <message>
        <source>cut_AgreementNotAvailable</source>
        <translation>Sözleşme sayfaları bu sürümde henüz kullanılamıyor</translation>
    </message>
    <message>
        <source>cut_NoAccountService</source>
        <translation>Hesap hizmeti ayarlanmamış. Ferrow bu bilgisayarda hesap olmadan da çalışır.</translation>
    </message>
    <message>
        <source>cut_AccountServiceNotSecure</source>
        <translation>Hesap hizmetinin adresi güvenli (https) olmadığı için hiçbir şey gönderilmedi.</translation>
    </message>
    <message>
        <source>cut_ServiceReplyUnclear</source>
        <translation>Hesap hizmetinin yanıtı okunamadı. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>cut_ServiceRefused</source>
        <translation>Hesap hizmeti isteği reddetti (kod %1).</translation>
    </message>
    <message>
        <source>cut_PasswordResetDone</source>
        <translation>Parolanız sıfırlandı. Yeni parolayla oturum açın.</translation>
    </message>
</context>
<context>
    <name>klSubWinManager</name>
    <message>
        <source>cut_CalibrationNotAvailable</source>
        <translation>Bıçak basıncı kalibrasyonu bu sürümde henüz kullanılamıyor</translation>
    </message>
    <message>
        <source>cut_SignInNotAvailable</source>
        <translation>Giriş yapma bu sürümde henüz kullanılamıyor</translation>
    </message>
    <message>
        <source>cut_CaptchaNotLoaded</source>
        <translation>Güvenlik doğrulaması yüklenemediği için kod gönderilmedi. Bağlantıyı kontrol edip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <source>最近使用</source>
        <translation>Son kullanılanlar</translation>
    </message>
    <message>
        <source>推荐色</source>
        <translation>Önerilen</translation>
    </message>
</context>
<context>
    <name>FontPickerPopup</name>
    <message>
        <source>加载中…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Yüklenemedi</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Yeniden dene</translation>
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
        <translation>Görsel</translation>
    </message>
    <message>
        <source>Image loaded</source>
        <translation>Görsel yüklendi</translation>
    </message>
    <message>
        <source>No image loaded</source>
        <translation>Görsel yüklenmedi</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Uzat</translation>
    </message>
    <message>
        <source>Contain</source>
        <translation>Sığdır</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Kapla</translation>
    </message>
    <message>
        <source>SVG Shape</source>
        <translation>SVG şekli</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Şekil</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Kenarlık kalınlığı</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>SVG shape</source>
        <translation>SVG şekli</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Öğe</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Choosing a picture is not available in this version.</source>
        <translation>Görsel seçme bu sürümde kullanılamıyor.</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Dolgu rengi</translation>
    </message>
    <message>
        <source>Select fill color</source>
        <translation>Dolgu rengini seçin</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Kenarlık rengi</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Köşe yarıçapı</translation>
    </message>
    <message>
        <source>Shape type</source>
        <translation>Şekil türü</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Rounded Rect</source>
        <translation>Yuvarlak köşeli dikdörtgen</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elips</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Üçgen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Köşe yarıçapı</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Dolgu rengi</translation>
    </message>
    <message>
        <source>Select SVG fill color</source>
        <translation>SVG dolgu rengini seçin</translation>
    </message>
    <message>
        <source>Image Fill</source>
        <translation>Görsel dolgusu</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Use Image Fill</source>
        <translation>Görsel dolgusu kullan</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Kenarlık rengi</translation>
    </message>
    <message>
        <source>Select SVG border color</source>
        <translation>SVG kenarlık rengini seçin</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Kenarlık kalınlığı</translation>
    </message>
    <message>
        <source>Dashed Border</source>
        <translation>Kesikli kenarlık</translation>
    </message>
</context>
<context>
    <name>SettingsCard</name>
    <message>
        <source>背景</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Görsel</translation>
    </message>
    <message>
        <source>暂不支持选择图片</source>
        <translation>Görsel seçme henüz kullanılamıyor</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>出血线</source>
        <translation>Taşma payı çizgileri</translation>
    </message>
    <message>
        <source>Select paper color</source>
        <translation>Kâğıt rengini seçin</translation>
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
        <translation>Kalın</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>İtalik</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Altı çizili</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Sola hizala</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Ortala</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Sağa hizala</translation>
    </message>
    <message>
        <source>字间距</source>
        <translation>Harf aralığı</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Satır aralığı</translation>
    </message>
    <message>
        <source>特效</source>
        <translation>Efektler</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>背景大小</source>
        <translation>Kontur boyutu</translation>
    </message>
</context>
<context>
    <name>CaliBridge</name>
    <message>
        <source>cut_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Makinenin bağlantısını kes</translation>
    </message>
    <message>
        <source>cut_Exit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>cut_MatLengthError</source>
        <translation>Yüklenen mat uyuşmuyor. Kesim alanı %1 olan bir mat yükleyin.</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Malzeme hatası</translation>
    </message>
    <message>
        <source>cut_Prompt</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Yeniden bağlan</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>X ekseni motor hatası</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>Makine arızalı ve normal çalışamıyor. Lütfen müşteri hizmetlerine başvurun. (Hata: Bıçak X ekseninin pozitif sınırını aştı.)</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Y ekseni motor hatası</translation>
    </message>
    <message>
        <source>cut_calibration_disconnect</source>
        <translation>Kalibrasyon sırasında makinenin bağlantısı kesildi. Devam etmek için yeniden bağlayın.</translation>
    </message>
    <message>
        <source>cut_calibration_exit_prompt</source>
        <translation>Kalibrasyon bitmedi. Yine de çıkılsın mı?</translation>
    </message>
    <message>
        <source>cut_centerError</source>
        <translation>Mat sensörü ortada mat bulamadı. Matı denetleyip yeniden yükleyin.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_continueAlign</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>cut_continue_calibration</source>
        <translation>Kalibrasyona devam et</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Kesim sorunu algılandı</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>inç</translation>
    </message>
    <message>
        <source>cut_incompatible_calibration</source>
        <translation>%1 bu kalibrasyonu desteklemiyor. Desteklenen bir makine bağlayın.</translation>
    </message>
    <message>
        <source>cut_incompatible_calibration_title</source>
        <translation>Makine desteklenmiyor</translation>
    </message>
    <message>
        <source>cut_leftRightError</source>
        <translation>Mat sol ve sağ kılavuzlar arasında düz durmuyor. Yeniden yükleyin.</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>Kesim matının uzunluğu uyuşmuyor</translation>
    </message>
    <message>
        <source>cut_skipAlign_content</source>
        <translation>Hizalama çerçevesi olmadan makine baskıyı kaçırabilir. Atlansın mı?</translation>
    </message>
    <message>
        <source>cut_skipAlign_title</source>
        <translation>Hizalama çerçevesi atlansın mı?</translation>
    </message>
    <message>
        <source>cut_calibrationPressureOutOfRange</source>
        <translation>%1 kalibrasyon basıncı makinenin kabul ettiği aralığın (0 ile %2 arası) dışında olduğu için makineye hiçbir şey gönderilmedi. Lütfen malzemenin basınç ayarlarını kontrol edin.</translation>
    </message>
</context>
<context>
    <name>Calication</name>
    <message>
        <source>cut_ConsumableOnly</source>
        <translation>Yalnızca %1 için</translation>
    </message>
</context>
<context>
    <name>ToastWidget</name>
    <message>
        <source>cut_Check</source>
        <translation>Görüntüle</translation>
    </message>
</context>
<context>
    <name>UploadWarningWidget</name>
    <message>
        <source>cut_I_know</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>CanvasPaper</name>
    <message>
        <source>Nothing was pasted: a label text holds at most %1 characters.</source>
        <translation>Hiçbir şey yapıştırılmadı: bir etiket metni en fazla %1 karakter içerebilir.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the copied elements are damaged or too large.</source>
        <translation>Hiçbir şey yapıştırılmadı: kopyalanan öğeler bozuk veya çok büyük.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the label would hold more text than the editor can lay out at once.</source>
        <translation>Hiçbir şey yapıştırılmadı: etiket, düzenleyicinin bir kerede yerleştirebileceğinden fazla metin içerecekti.</translation>
    </message>
    <message>
        <source>The label was not opened: its texts are more than the editor can lay out at once.</source>
        <translation>Etiket açılmadı: metinleri, düzenleyicinin bir kerede yerleştirebileceğinden fazla.</translation>
    </message>
    <message>
        <source>Some pictures were left out: the pictures of one label hold at most %1 megapixels together.</source>
        <translation>Bazı resimler atlandı: bir etiketin resimleri toplamda en fazla %1 megapiksel olabilir.</translation>
    </message>
    <message>
        <source>Some pictures were left out: one picture holds at most %1 megapixels.</source>
        <translation>Bazı resimler atlandı: bir resim en fazla %1 megapiksel olabilir.</translation>
    </message>
    <message>
        <source>Some pictures were left out: one picture holds at most %1 megapixels, and the pictures of one label at most %2 megapixels together.</source>
        <translation>Bazı resimler atlandı: bir resim en fazla %1 megapiksel, bir etiketin resimleri toplamda en fazla %2 megapiksel olabilir.</translation>
    </message>
    <message>
        <source>The label was not opened: it holds more elements than the editor can show at once.</source>
        <translation>Etiket açılmadı: düzenleyicinin bir kerede gösterebileceğinden fazla öğe içeriyor.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the label would hold more elements than the editor can show at once.</source>
        <translation>Hiçbir şey yapıştırılmadı: etiket, düzenleyicinin bir kerede gösterebileceğinden fazla öğe içerecekti.</translation>
    </message>
</context>
<context>
    <name>KLLoginMgr</name>
    <message>
        <source>cut_SavedSignInKeyDamaged</source>
        <translation>Kayıtlı oturumunuz açılamadı: bu bilgisayardaki anahtar dosyası hasarlıydı ve bir kenara ayrıldı. Yeniden oturum açın.</translation>
    </message>
    <message>
        <source>cut_SavedSignInUnreadable</source>
        <translation>Kayıtlı oturumunuz bu bilgisayarda açılamadı. Yeniden oturum açın.</translation>
    </message>
    <message>
        <source>cut_SavedSignInRefused</source>
        <translation>Kayıtlı oturumunuz kabul edilmedi. Yeniden oturum açın.</translation>
    </message>
    <message>
        <source>cut_SignInNotKept</source>
        <translation>Oturum açtınız, ancak oturum bu bilgisayara kaydedilemedi: bir sonraki başlatmada yeniden oturum açmanız gerekecek.</translation>
    </message>
    <message>
        <source>cut_AccountServiceNoAnswer</source>
        <translation>hesap hizmeti yanıt vermedi</translation>
    </message>
    <message>
        <source>cut_SavedSignInRetrying</source>
        <translation>Kayıtlı oturumunuz henüz kullanılamadı (%1). %2 sn sonra yeniden denenecek.</translation>
    </message>
    <message>
        <source>cut_SavedSignInNotAnswered</source>
        <translation>Kayıtlı oturumunuz kullanılamadı (%1). Şimdi oturum açın veya bir sonraki başlatmada yeniden denenecek.</translation>
    </message>
</context>
<context>
    <name>View_PenBrushWidget</name>
    <message>
        <source>cut_NoPenList</source>
        <translation>Kalem listelenmedi: kalem listesi çevrimiçi hizmetten gelir</translation>
    </message>
</context>
<context>
    <name>KLPdfWidget</name>
    <message>
        <source>cut_NoManualAvailable</source>
        <translation>Bu sürümde bu makine için kılavuz yok.</translation>
    </message>
</context>
</TS>
