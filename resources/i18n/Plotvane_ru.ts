<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AIChatController</name>
    <message>
        <source>cut_Send_failed</source>
        <translation>Не удалось отправить. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Вырезать контур</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Рисование ручкой</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Печать и резка</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Резка</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Ручка</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Печать и резка</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>cut_Send_failed2</source>
        <translation>Сервису не удалось создать изображения. Попробуйте позже.</translation>
    </message>
    <message>
        <source>cut_styleMismatch</source>
        <translation>Стиль не подходит</translation>
    </message>
    <message>
        <source>cut_OutputQuality</source>
        <translation>Низкое качество изображения</translation>
    </message>
    <message>
        <source>cut_AiServiceNotSetUp</source>
        <translation>На этом компьютере не настроен сервис ИИ, поэтому создать изображения нельзя.</translation>
    </message>
</context>
<context>
    <name>AIChatSendFail</name>
    <message>
        <source>Send failed</source>
        <translation>Не удалось отправить</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>AlignSetting</name>
    <message>
        <source>cut_setAlignFrame</source>
        <translation>Рамка выравнивания</translation>
    </message>
    <message>
        <source>cut_setAlignFrameDesc</source>
        <translation>Напечатанная рамка помогает устройству найти отпечаток</translation>
    </message>
    <message>
        <source>cut_skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>cut_createAlignFrame</source>
        <translation>Создать рамку</translation>
    </message>
</context>
<context>
    <name>ChoseConverPageView</name>
    <message>
        <source>cut_convert</source>
        <translation>Как преобразовать изображение?</translation>
    </message>
</context>
<context>
    <name>ConverItem</name>
    <message>
        <source>cut_SingleMulti</source>
        <translation>Один или несколько слоёв</translation>
    </message>
    <message>
        <source>cut_Separate</source>
        <translation>Разделить изображение на цветные слои для резки</translation>
    </message>
    <message>
        <source>cut_Flat_image</source>
        <translation>Плоское изображение</translation>
    </message>
    <message>
        <source>cut_full_color</source>
        <translation>Сохранить полноцветное изображение для печати и резки</translation>
    </message>
</context>
<context>
    <name>BuiltInMaterials</name>
    <message>
        <source>cut_Card</source>
        <translation>Картон</translation>
    </message>
    <message>
        <source>cut_CardStock</source>
        <translation>Картон</translation>
    </message>
    <message>
        <source>cut_CopyPaper</source>
        <translation>Офисная бумага</translation>
    </message>
    <message>
        <source>cut_Paper</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>cut_Vinyl</source>
        <translation>Винил</translation>
    </message>
</context>
<context>
    <name>CPhraseSaveWidget</name>
    <message>
        <source>cut_UploadPhrase</source>
        <translation>Загрузить фразу</translation>
    </message>
    <message>
        <source>cut_PleaseInputPhraseName</source>
        <translation>Введите название фразы</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>CProjectUploadWidget</name>
    <message>
        <source>cut_UploadProject</source>
        <translation>Загрузить проект</translation>
    </message>
    <message>
        <source>cut_PleaseInputProjectName</source>
        <translation>Введите название проекта</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>CSVGDocument</name>
    <message>
        <source>cut_group</source>
        <translation>Группировка</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>дюйм.</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>cut_offset2</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>cut_canvas_slice_result_null</source>
        <translation>Фигуры не пересекаются, поэтому разрезать нечего.</translation>
    </message>
    <message>
        <source>cut_sliceResult</source>
        <translation>Результат разрезания</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Прикрепить</translation>
    </message>
</context>
<context>
    <name>CSVGParse</name>
    <message>
        <source>cut_warp</source>
        <translation>Деформировать</translation>
    </message>
    <message>
        <source>cut_Unify</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>cut_weldResult</source>
        <translation>Результат сварки</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Вычесть</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Пересечь</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Разность</translation>
    </message>
    <message>
        <source>cut_group_noresult</source>
        <translation>Нет результатов объединения. Попробуйте переместить один или несколько слоёв.</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Слить</translation>
    </message>
    <message>
        <source>cut_ProjectPartlyBuilt</source>
        <translation>Не удалось разместить на холсте элементов: %1 — их значения выходят за допустимые пределы.</translation>
    </message>
</context>
<context>
    <name>CToastWidget</name>
    <message>
        <source>cut_Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CanvasImage</name>
    <message>
        <source>No Image</source>
        <translation>Нет изображения</translation>
    </message>
</context>
<context>
    <name>CanvasText</name>
    <message>
        <source>双击输入</source>
        <translation>Дважды щёлкните, чтобы ввести текст</translation>
    </message>
    <message>
        <source>A label text holds at most %1 characters.</source>
        <translation>Текст этикетки может содержать не более %1 символов.</translation>
    </message>
</context>
<context>
    <name>CanvasTextArea</name>
    <message>
        <source>双击输入</source>
        <translation>Дважды щёлкните, чтобы ввести текст</translation>
    </message>
</context>
<context>
    <name>CanvasToolBar</name>
    <message>
        <source>cut_Operate</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>cut_Layout</source>
        <translation>Упорядочить</translation>
    </message>
    <message>
        <source>cut_fontSize</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>cut_Position</source>
        <translation>Положение</translation>
    </message>
</context>
<context>
    <name>CanvasView</name>
    <message>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>Insert Direction</source>
        <translation>Направление подачи</translation>
    </message>
    <message>
        <source>缩小画板（%1 滚轮）</source>
        <translation>Уменьшить (%1 + колесо мыши)</translation>
    </message>
    <message>
        <source>放大画板（%1 滚轮）</source>
        <translation>Увеличить (%1 + колесо мыши)</translation>
    </message>
    <message>
        <source>适应屏幕</source>
        <translation>По размеру экрана</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Переместить вперёд</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Переместить назад</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>cut_out</source>
        <translation>Вырезать фон</translation>
    </message>
    <message>
        <source>cut_tailor</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>cut_Auto</source>
        <translation>Автоматическое удаление фона</translation>
    </message>
    <message>
        <source>cut_Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>cut_EditPick</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>cut_Erase</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>cut_Freestyle</source>
        <translation>Свободно</translation>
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
        <translation>Автоматически удаляет фон за один шаг</translation>
    </message>
    <message>
        <source>cut_area_remove</source>
        <translation>Щёлкните по области, чтобы удалить её</translation>
    </message>
    <message>
        <source>cut_area_delete</source>
        <translation>Закрасьте части, которые нужно стереть</translation>
    </message>
    <message>
        <source>cut_area_restore</source>
        <translation>Закрасьте части, которые нужно вернуть</translation>
    </message>
    <message>
        <source>cut_Erasersize</source>
        <translation>Размер кисти</translation>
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
        <translation>Непрозрачность</translation>
    </message>
</context>
<context>
    <name>ColorWorkbench</name>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Цвет материала</translation>
    </message>
</context>
<context>
    <name>ConnectPrinterTipsView</name>
    <message>
        <source>cut_howtoconnect_title</source>
        <translation>Как подключить принтер</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide1</source>
        <translation>Убедитесь, что принтер включён и настроен на этом компьютере.</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide2</source>
        <translation>Подключите принтер и этот компьютер к одной сети Wi-Fi.</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide3</source>
        <translation>Или подключите принтер к этому компьютеру кабелем USB.</translation>
    </message>
</context>
<context>
    <name>DeviceConnectionView</name>
    <message>
        <source>cut_HelpCentreNotAvailable</source>
        <translation>Справочный центр в этой версии пока недоступен</translation>
    </message>
    <message>
        <source>cut_NeedHelp</source>
        <translation>Нужна помощь? </translation>
    </message>
    <message>
        <source>cut_ContactUS</source>
        <translation>Свяжитесь с нами</translation>
    </message>
    <message>
        <source>cut_noDeviceConnect</source>
        <translation>Не удаётся найти устройство?</translation>
    </message>
    <message>
        <source>cut_Research</source>
        <translation>Искать снова</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>cut_CurrentMachineDetails</source>
        <translation>Текущее устройство</translation>
    </message>
    <message>
        <source>cut_CurrentMachineName</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>cut_CurrentMachineMac</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>cut_btFwVersion</source>
        <translation>Модуль Bluetooth</translation>
    </message>
    <message>
        <source>cut_CurrentMachineFirmwareVer</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>cut_CurrentMachineSN</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>cut_DisconnectMachine</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>cut_NoConnectedMachine</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <source>cut_SearchDevice</source>
        <translation>Найти устройства</translation>
    </message>
    <message>
        <source>cut_ConnectByUSBOrBth</source>
        <translation>Подключите по USB или Bluetooth</translation>
    </message>
    <message>
        <source>cut_SearchingDevice</source>
        <translation>Поиск устройств</translation>
    </message>
    <message>
        <source>cut_SearchFailed</source>
        <translation>Устройства не найдены</translation>
    </message>
    <message>
        <source>cut_MakeSurePowerOn</source>
        <translation>Убедитесь, что устройство включено</translation>
    </message>
    <message>
        <source>cut_USBConnect</source>
        <translation>Подключение по USB</translation>
    </message>
    <message>
        <source>cut_MakeSureConnectLine</source>
        <translation>Убедитесь, что кабель USB подключён с обеих сторон</translation>
    </message>
    <message>
        <source>cut_BluetoothConnect</source>
        <translation>Подключение по Bluetooth</translation>
    </message>
    <message>
        <source>cut_MakeSureTurnOnBth</source>
        <translation>Убедитесь, что Bluetooth включён на устройстве и на этом компьютере</translation>
    </message>
    <message>
        <source>cut_MakeSureVeryClose</source>
        <translation>Держите устройство рядом с этим компьютером</translation>
    </message>
    <message>
        <source>cut_DeviceMatch</source>
        <translation>Убедитесь, что устройство подходит для этой программы, а система разрешает доступ к Bluetooth</translation>
    </message>
    <message>
        <source>cut_NotWorkAbove</source>
        <translation>Ничего из этого не помогло?</translation>
    </message>
    <message>
        <source>cut_ConnectFailed</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <source>cut_FoundDevices</source>
        <translation>Найденные устройства</translation>
    </message>
    <message>
        <source>cut_BluetoothNotOpen</source>
        <translation>Bluetooth выключен</translation>
    </message>
    <message>
        <source>cut_TurnOnBluetooth</source>
        <translation>Включите Bluetooth на этом компьютере и повторите поиск</translation>
    </message>
    <message>
        <source>DeviceConnectionView</source>
        <translation>Подключить устройство</translation>
    </message>
    <message>
        <source>cut_MachineNotAnswering</source>
        <translation>Машина не ответила как машина T6, T7 или T8. Убедитесь, что это одна из них и она включена, или выберите другую машину: «Искать снова» покажет найденные машины.</translation>
    </message>
</context>
<context>
    <name>DeviceStatusTipsView</name>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Отключить устройство</translation>
    </message>
    <message>
        <source>cut_machine_disconnection_confirm</source>
        <translation>При отключении устройства текущее изготовление будет прервано. Отключить?</translation>
    </message>
    <message>
        <source>cut_ConfirmDisconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>cut_ContinueToMake</source>
        <translation>Продолжить изготовление</translation>
    </message>
    <message>
        <source>cut_connect_device</source>
        <translation>Устройство отключено. Подключите его снова, чтобы продолжить.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Подключить снова</translation>
    </message>
    <message>
        <source>cut_machine_incompatible</source>
        <translation>Устройство не подходит</translation>
    </message>
    <message>
        <source>cut_newmachine_incompatible</source>
        <translation>Только что подключённое устройство %1 не подходит к материалу, выбранному для %2. Подключите снова %2 или продолжите с %1 и выберите материал заново.</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>cut_Prompt</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>cut_ChangeDeviceMake</source>
        <translation>При подключении другого устройства текущее изготовление будет прервано. Сменить устройство?</translation>
    </message>
    <message>
        <source>cut_ConfirmChange</source>
        <translation>Сменить устройство</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>cut_newmachine_incompatible2</source>
        <translation>Только что подключённое устройство %1 не подходит к дизайну, подготовленному для %2. Подключите снова %2 или продолжите с %1 и подготовьте дизайн заново.</translation>
    </message>
    <message>
        <source>cut_not_reconnect</source>
        <translation>Продолжить с этим устройством</translation>
    </message>
    <message>
        <source>cut_exittutorial</source>
        <translation>Выйти из обучения</translation>
    </message>
</context>
<context>
    <name>Dll_Dialog</name>
    <message>
        <source>最小化</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>EditorTabPage</name>
    <message>
        <source>模板</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Элементы</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>AI功能</source>
        <translation>Инструменты ИИ</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>我的项目</source>
        <translation>Мои проекты</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Изготовить</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation>%1 недоступно в этой версии.</translation>
    </message>
</context>
<context>
    <name>EditorView</name>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Открыть файл...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>Изображения (*.png *.jpg *.bmp);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>新文件</source>
        <translation>Новый файл</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>new file</source>
        <translation>Новый файл</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeView</name>
    <message>
        <source>cut_Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>cut_FoundFirmwareForce</source>
        <translation>Для вашего устройства доступно обязательное обновление прошивки. Обновите его сейчас, чтобы продолжить работу.</translation>
    </message>
    <message>
        <source>cut_FoundFirmwareOptional</source>
        <translation>Для вашего устройства доступна новая прошивка. Не отключайте устройство от компьютера и питания во время обновления.</translation>
    </message>
    <message>
        <source>cut_LatestVersion</source>
        <translation>Последняя версия</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Обновить позже</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Обновить сейчас</translation>
    </message>
</context>
<context>
    <name>FontFileService</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Ошибка сети. Проверьте настройки сети.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Не удалось загрузить. Попробуйте позже.</translation>
    </message>
</context>
<context>
    <name>FontMaterialApi</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Ошибка сети. Проверьте настройки сети.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Не удалось загрузить. Попробуйте позже.</translation>
    </message>
</context>
<context>
    <name>FoundPrinterView</name>
    <message>
        <source>cut_NotFoundPrinterTitle</source>
        <translation>Принтер не найден</translation>
    </message>
    <message>
        <source>cut_NotFoundPrinterDesc</source>
        <translation>Проверьте, что принтер включён и подключён, и повторите поиск.</translation>
    </message>
    <message>
        <source>cut_searchAgain</source>
        <translation>Искать снова</translation>
    </message>
    <message>
        <source>cut_connectprinter_searching</source>
        <translation>Поиск принтеров...</translation>
    </message>
</context>
<context>
    <name>ImageDetailItem</name>
    <message>
        <source>cut_AddToCanvas</source>
        <translation>Добавить на холст</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ImageDetailWidget</name>
    <message>
        <source>cut_DeleteImage</source>
        <translation>Удалить изображение</translation>
    </message>
    <message>
        <source>cut_AddCanvas</source>
        <translation>Добавить на холст</translation>
    </message>
    <message>
        <source>cut_CopyId</source>
        <translation>Скопировано: %1</translation>
    </message>
</context>
<context>
    <name>ImageEditPageView</name>
    <message>
        <source>cut_ReplaceImage</source>
        <translation>Заменить изображение</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>cut_ReplaceModifiedImage</source>
        <translation>При замене изображения ваши правки будут потеряны. Заменить?</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>cut_EffectGenerating</source>
        <translation>Удаление фона…</translation>
    </message>
</context>
<context>
    <name>ImageFilterPageView</name>
    <message>
        <source>Sign in to see the pictures you keep in the cloud library.</source>
        <translation>Войдите, чтобы увидеть изображения в облачной библиотеке.</translation>
    </message>
    <message>
        <source>No cloud service is set up, so the cloud library cannot be listed.</source>
        <translation>Облачный сервис не настроен, поэтому облачную библиотеку нельзя показать.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: %1</source>
        <translation>Не удалось показать облачную библиотеку: %1</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server&apos;s answer could not be read.</source>
        <translation>Не удалось показать облачную библиотеку: не удалось прочитать ответ сервера.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server refused.</source>
        <translation>Не удалось показать облачную библиотеку: сервер отклонил запрос.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server refused (%1).</source>
        <translation>Не удалось показать облачную библиотеку: сервер отклонил запрос (%1).</translation>
    </message>
    <message>
        <source>cut_Local</source>
        <translation>На компьютере</translation>
    </message>
    <message>
        <source>cut_UploadedImages</source>
        <translation>Загруженные изображения</translation>
    </message>
    <message>
        <source>cut_DataEmpty</source>
        <translation>Здесь пока ничего нет</translation>
    </message>
    <message>
        <source>cut_AddError</source>
        <translation>Не удалось добавить изображение на холст</translation>
    </message>
    <message>
        <source>cut_AddToCanvasSuccess</source>
        <translation>Добавлено на холст</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>cut_DeleteUploadedTip</source>
        <translation>Удалить это изображение из библиотеки?</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>cut_DeleteFailed</source>
        <translation>Не удалось удалить изображение</translation>
    </message>
    <message>
        <source>cut_filei_ssues</source>
        <translation>Не удалось прочитать файл. Проверьте его и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>cut_Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>cut_DeleSuccess</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>cut_NetworkError</source>
        <translation>Ошибка сети, попробуйте ещё раз</translation>
    </message>
    <message>
        <source>cut_Upload_failed</source>
        <translation>Не удалось загрузить</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>ImageProcess</name>
    <message>
        <source>The picture file is damaged: part of the picture is missing.</source>
        <translation>Файл изображения повреждён: часть изображения отсутствует.</translation>
    </message>
    <message>
        <source>The automatic cut-out service is not set up.</source>
        <translation>Сервис автоматического вырезания фона не настроен.</translation>
    </message>
    <message>
        <source>cut_LoadingImgFailed</source>
        <translation>Не удалось загрузить изображение</translation>
    </message>
    <message>
        <source>cut_NetworkAbnormality</source>
        <translation>Ошибка сети, проверьте подключение</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Не удалось преобразовать</translation>
    </message>
</context>
<context>
    <name>ItemWarnFrame</name>
    <message>
        <source>cut_ChangePage</source>
        <translation>Изменить настройки</translation>
    </message>
    <message>
        <source>cut_AutoAdjust</source>
        <translation>Настроить автоматически</translation>
    </message>
</context>
<context>
    <name>KLCalibraWarningWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>KLCanvasMgr</name>
    <message>
        <source>cut_ShapesWithoutCutType</source>
        <translation>фигуры без типа резки</translation>
    </message>
    <message>
        <source>cut_NothingToContinue</source>
        <translation>Пока нет дизайна, который можно продолжить.</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Без названия*</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>дюйм.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>语言更新中...</source>
        <translation>Обновление языка...</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>cut_NotDeal</source>
        <translation>Невозможно обработать</translation>
    </message>
    <message>
        <source>cut_ErrOperType</source>
        <translation>На этом коврике нельзя выполнить: %1</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Печать и резка</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Волнистый рез</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Перфорация</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Тиснение</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Конгрев</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Гравировка</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Перенос фольги</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Биговка</translation>
    </message>
    <message>
        <source>cut_print_mat_size</source>
        <translation>Напечатанная бумага не подходит для этого коврика</translation>
    </message>
    <message>
        <source>cut_LengthExceeds</source>
        <translation>Дизайн слишком длинный для этого коврика</translation>
    </message>
    <message>
        <source>cut_WidthExceeds</source>
        <translation>Дизайн слишком широкий для этого коврика</translation>
    </message>
    <message>
        <source>cut_checkProject</source>
        <translation>Все элементы скрыты или являются направляющими. Покажите элемент, чтобы изготовить его.</translation>
    </message>
    <message>
        <source>cut_SizeLarge</source>
        <translation>Дизайн больше коврика</translation>
    </message>
    <message>
        <source>cut_AdjustMaterial</source>
        <translation>Уместите дизайн в рабочую область коврика: </translation>
    </message>
    <message>
        <source>cut_UnSupTypeTitle</source>
        <translation>Операции, которые это устройство не выполняет</translation>
    </message>
    <message>
        <source>cut_UnSupTypeTips</source>
        <translation>Это устройство не может выполнить некоторые операции дизайна. Продолжить, заменив их обычной резкой?</translation>
    </message>
    <message>
        <source>cut_ContinueToMake</source>
        <translation>Продолжить изготовление</translation>
    </message>
    <message>
        <source>cut_UpgradeReconnect</source>
        <translation>Обновить или переподключить</translation>
    </message>
    <message>
        <source>上传短语失败，请重试</source>
        <translation>Не удалось загрузить фразу, попробуйте ещё раз</translation>
    </message>
    <message>
        <source>cut_ProjectSaveFailed</source>
        <translation>Не удалось сохранить проект</translation>
    </message>
    <message>
        <source>项目上传失败，请重试</source>
        <translation>Не удалось загрузить проект, попробуйте ещё раз</translation>
    </message>
    <message>
        <source>cut_NetworkAbnormality</source>
        <translation>Ошибка сети, проверьте подключение и попробуйте ещё раз</translation>
    </message>
    <message>
        <source>短语上传成功</source>
        <translation>Фраза загружена</translation>
    </message>
    <message>
        <source>项目上传成功</source>
        <translation>Проект загружен</translation>
    </message>
    <message>
        <source>短语上传失败，请重试</source>
        <translation>Не удалось загрузить фразу, попробуйте ещё раз</translation>
    </message>
    <message>
        <source>cut_ProjectSaveToCloud</source>
        <translation>Проект сохранён в облаке</translation>
    </message>
    <message>
        <source>cut_ProjectSaveToLocal</source>
        <translation>Проект сохранён на этом компьютере</translation>
    </message>
    <message>
        <source>cut_ProjectPartlyRead</source>
        <translation>Часть проекта повреждена: открыто элементов — %1 из %2.</translation>
    </message>
    <message>
        <source>cut_ProjectUnreadable</source>
        <translation>Не удаётся открыть этот проект: файл повреждён.</translation>
    </message>
    <message>
        <source>cut_ProjectUnreadableTitle</source>
        <translation>Проект повреждён</translation>
    </message>
    <message>
        <source>cut_ProjectOpenPreviousCopy</source>
        <translation>Файл этого проекта повреждён и не открывается. Открыть копию, сохранённую при предыдущем сохранении?</translation>
    </message>
    <message>
        <source>cut_OpenPreviousCopy</source>
        <translation>Открыть предыдущую копию</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_SignInToSaveToCloud</source>
        <translation>Войдите, чтобы сохранить в облако, или сохраните дизайн на этом компьютере.</translation>
    </message>
</context>
<context>
    <name>KLDeviceMgr</name>
    <message>
        <source>cut_DeviceConnected</source>
        <translation>Устройство подключено</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnected</source>
        <translation>Устройство отключено</translation>
    </message>
    <message>
        <source>cut_confirmmat_click</source>
        <translation>Подтвердив содержимое для резки, нажмите [Далее].</translation>
    </message>
    <message>
        <source>cut_MachineAnswersAs</source>
        <translation>Подключённая машина отвечает как %1, а не как %2, и используется как %1. Чтобы работать с %2, подключите эту машину.</translation>
    </message>
    <message>
        <source>cut_MachineDidNotAnswer</source>
        <translation>Машина на кабеле не ответила как машина T6, T7 или T8, поэтому она не подключена. Чтобы выбрать другую машину, нажмите «Подключить» в строке заголовка.</translation>
    </message>
</context>
<context>
    <name>KLDeviceSelection</name>
    <message>
        <source>cut_choose_machine</source>
        <translation>Выберите ваше устройство</translation>
    </message>
    <message>
        <source>cut_enter_ferrow</source>
        <translation>Открыть Ferrow</translation>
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
        <translation>Бесплатно</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Название шрифта</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>KLFontFilterWidget</name>
    <message>
        <source>cut_Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>cut_Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>cut_Stylize</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>cut_All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>cut_Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>cut_CommConfirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>KLFontWidget</name>
    <message>
        <source>cut_FavouritesNeedSignIn</source>
        <translation>Избранное хранится в вашей учётной записи: войдите или зарегистрируйтесь, затем отметьте шрифт снова.</translation>
    </message>
    <message>
        <source>cut_Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>cut_CommClose</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>cut_SearchFonts</source>
        <translation>Поиск шрифта</translation>
    </message>
    <message>
        <source>cut_CommClear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>cut_CSearch</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>cut_All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>cut_Collect</source>
        <translation>В избранное</translation>
    </message>
    <message>
        <source>cut_RecentUsed</source>
        <translation>Недавно использованные</translation>
    </message>
    <message>
        <source>cut_Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>cut_More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>cut_DataEmpty</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>cut_LoadingFailed</source>
        <translation>Не удалось загрузить</translation>
    </message>
    <message>
        <source>cut_FontNetworkAbnormality</source>
        <translation>Ошибка сети. </translation>
    </message>
    <message>
        <source>cut_FontLoadingFailed</source>
        <translation>Не удалось загрузить. </translation>
    </message>
    <message>
        <source>cut_FontNetworkRefresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>cut_FavoritesSuccess</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>cut_RemoveFavoritesSuccess</source>
        <translation>Удалено из избранного</translation>
    </message>
    <message>
        <source>cut_FavoritesFailed</source>
        <translation>Не удалось добавить в избранное</translation>
    </message>
    <message>
        <source>cut_RemoveFavoritesFailed</source>
        <translation>Не удалось удалить из избранного</translation>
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
        <translation>Загрузка...</translation>
    </message>
</context>
<context>
    <name>KLMachineCalibration</name>
    <message>
        <source>cut_Calibrating</source>
        <translation>Калибровка...</translation>
    </message>
    <message>
        <source>cut_Calibration_failed</source>
        <translation>Не удалось выполнить калибровку</translation>
    </message>
    <message>
        <source>cut_Calibrationsave</source>
        <translation>Калибровка печати и резки завершена. Настройки сохранены в устройстве.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_CheckMat</source>
        <translation>Определение...</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>cut_CutAfterPrintCal</source>
        <translation>Калибровка печати и резки</translation>
    </message>
    <message>
        <source>cut_CuttingToolCal</source>
        <translation>Калибровка ножа</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Отключить устройство</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>cut_Insert_pen</source>
        <translation>Вставьте ручку в левый зажим.</translation>
    </message>
    <message>
        <source>cut_KnifeBlade</source>
        <translation>Нож</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Ошибка материала</translation>
    </message>
    <message>
        <source>cut_Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>cut_Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>cut_Press</source>
        <translation>Нажмите мигающую кнопку на устройстве, чтобы продолжить.</translation>
    </message>
    <message>
        <source>cut_PressT7</source>
        <translation>Нажмите [Пуск/Пауза] на устройстве, чтобы продолжить резку.</translation>
    </message>
    <message>
        <source>cut_PresscontinueT7</source>
        <translation>Нажмите [Пуск/Пауза] на устройстве, чтобы приостановить резку.</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Подключить снова</translation>
    </message>
    <message>
        <source>cut_Reposition</source>
        <translation>Переустановить нож</translation>
    </message>
    <message>
        <source>cut_ReturnToProject</source>
        <translation>Вернуться к проекту</translation>
    </message>
    <message>
        <source>cut_StartCal</source>
        <translation>Начать калибровку</translation>
    </message>
    <message>
        <source>cut_StartCal_T7</source>
        <translation>Нажмите мигающую кнопку [Пуск/Пауза] на устройстве.</translation>
    </message>
    <message>
        <source>cut_Stop</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>cut_best_line1</source>
        <translation>Осмотрите линии реза и выберите номер линии, которая прорезана лучше всего.</translation>
    </message>
    <message>
        <source>cut_best_line2</source>
        <translation>Выберите лучшую линию</translation>
    </message>
    <message>
        <source>cut_blade_seterror</source>
        <translation>В устройстве не тот инструмент</translation>
    </message>
    <message>
        <source>cut_blade_seterror_guide</source>
        <translation>В устройстве установлен не тот инструмент, который нужен для этого прохода. Установите инструмент «%1» в держатель, как показано, и начните снова.</translation>
    </message>
    <message>
        <source>cut_bladeobstacles</source>
        <translation>1. Нажмите [Загрузить/Выгрузить], чтобы извлечь режущий коврик
2. Перезапустите устройство
Если проблема не исчезнет, обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>cut_btnclick_start</source>
        <translation>Нажмите мигающую кнопку [Пуск] на устройстве.</translation>
    </message>
    <message>
        <source>cut_calibration</source>
        <translation>Продолжить калибровку</translation>
    </message>
    <message>
        <source>cut_calibration_again</source>
        <translation>Откалибровать снова</translation>
    </message>
    <message>
        <source>cut_calibration_cropblade_done_guide</source>
        <translation>Калибровка ножа завершена. Настройки сохранены в устройстве.</translation>
    </message>
    <message>
        <source>cut_calibration_cropblade_enterresult</source>
        <translation>Введите результат калибровки</translation>
    </message>
    <message>
        <source>cut_calibration_done</source>
        <translation>Калибровка завершена</translation>
    </message>
    <message>
        <source>cut_calibration_supported</source>
        <translation>Калибровка недоступна для %1. Поддерживаемые модели: %2</translation>
    </message>
    <message>
        <source>cut_check_calibration_result</source>
        <translation>Проверьте линии реза квадрата на листе: совпадает ли рез с напечатанным квадратом?</translation>
    </message>
    <message>
        <source>cut_check_if</source>
        <translation>Проверьте, что ручка в левом зажиме, а лист лежит в левом верхнем углу коврика, и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>cut_clamp</source>
        <translation>Вставьте тонкий нож в зажим.</translation>
    </message>
    <message>
        <source>cut_click_next</source>
        <translation>Напечатано. Нажмите «Далее», чтобы продолжить.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>cut_cutError</source>
        <translation>1. Нажмите [Загрузить/Выгрузить], чтобы извлечь режущий коврик
2. Освободите выход материала
Если проблема не исчезнет, обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>cut_cutError1</source>
        <translation>1. Нажмите кнопку [Загрузить/Выгрузить], чтобы выгрузить коврик
2. Замените его ковриком %1</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Обнаружена ошибка резки</translation>
    </message>
    <message>
        <source>cut_cutting_aligned</source>
        <translation>Да, рез точно совпадает</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>cut_feedslot</source>
        <translation>Вставьте коврик в слот ручной подачи.</translation>
    </message>
    <message>
        <source>cut_guide_title2</source>
        <translation>Перед калибровкой</translation>
    </message>
    <message>
        <source>cut_guide_title3</source>
        <translation>Положите режущий коврик</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>дюйм.</translation>
    </message>
    <message>
        <source>cut_machine_disconnected</source>
        <translation>Подключите устройство, чтобы продолжить.</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>Длина режущего коврика не подходит</translation>
    </message>
    <message>
        <source>cut_mat_intact_dir</source>
        <translation>Проверьте, что коврик цел и вставлен правильной стороной, и загрузите его снова.</translation>
    </message>
    <message>
        <source>cut_material_error_card</source>
        <translation>Калибровка не завершена. Всё равно выйти?</translation>
    </message>
    <message>
        <source>cut_needed</source>
        <translation>Нет, нужна настройка</translation>
    </message>
    <message>
        <source>cut_not_detected</source>
        <translation>Метки не найдены</translation>
    </message>
    <message>
        <source>cut_not_exit</source>
        <translation>Не закрывайте программу во время калибровки.</translation>
    </message>
    <message>
        <source>cut_not_supported</source>
        <translation>Калибровка недоступна</translation>
    </message>
    <message>
        <source>cut_place_A4</source>
        <translation>Положите чистый лист A4 в левый верхний угол коврика.</translation>
    </message>
    <message>
        <source>cut_press_load</source>
        <translation>Нажмите кнопку [Загрузить/Выгрузить].</translation>
    </message>
    <message>
        <source>cut_press_load2</source>
        <translation>Устройство не нашло метки на листе. Проверьте, что напечатанный лист лежит в левом верхнем углу коврика, и загрузите коврик снова.</translation>
    </message>
    <message>
        <source>cut_pressbtn_pause</source>
        <translation>Нажмите кнопку паузы на устройстве, чтобы приостановить работу.</translation>
    </message>
    <message>
        <source>cut_printDesc</source>
        <translation>Вложите в принтер бумагу Letter или A4 и выберите «Отправить на принтер».</translation>
    </message>
    <message>
        <source>cut_print_calibration</source>
        <translation>Напечатать калибровочный лист</translation>
    </message>
    <message>
        <source>cut_print_send</source>
        <translation>Выберите «Отправить на принтер», чтобы напечатать калибровочный лист.</translation>
    </message>
    <message>
        <source>cut_printed_calibration</source>
        <translation>Я напечатал лист</translation>
    </message>
    <message>
        <source>cut_radius_out_of_range</source>
        <translation>Исправленное смещение ножа выходит за допустимые для устройства пределы. Устройство сохранит текущее значение; откалибруйте снова.</translation>
    </message>
    <message>
        <source>cut_right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>cut_selectBestLetter</source>
        <translation>Выберите букву лучшей линии</translation>
    </message>
    <message>
        <source>cut_send</source>
        <translation>Отправить на принтер</translation>
    </message>
    <message>
        <source>cut_setblader1</source>
        <translation>Вставьте режущий нож в правый зажим.</translation>
    </message>
    <message>
        <source>cut_setblader2</source>
        <translation>Положите напечатанный калибровочный лист A4 в левый верхний угол коврика.</translation>
    </message>
    <message>
        <source>cut_top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>cut_unrecognized</source>
        <translation>Проверьте, установлен ли нож в правый зажим.
Если да, можно нажать мигающую кнопку [Пуск], чтобы продолжить резку: нераспознанный нож не влияет на резку.</translation>
    </message>
    <message>
        <source>cut_unrecognized_title</source>
        <translation>Нож не распознан</translation>
    </message>
    <message>
        <source>cut_upperleft_calibration_table</source>
        <translation>Положите напечатанный калибровочный лист в левый верхний угол коврика.</translation>
    </message>
    <message>
        <source>cut_markScanUnusable</source>
        <translation>Машина не смогла прочитать метки напечатанного листа, поэтому ничего не было вырезано. Убедитесь, что лист лежит на коврике ровно и метки открыты, затем начните снова.</translation>
    </message>
    <message>
        <source>cut_markOffsetOutOfRange</source>
        <translation>Смещение меток машины и выбранные линии дают значение, которое машина не принимает, поэтому ей ничего не было отправлено. Проверьте выбранные цифру и букву или напечатайте лист и начните снова.</translation>
    </message>
</context>
<context>
    <name>KLMainFrame</name>
    <message>
        <source>cut_LatestVer</source>
        <translation>На вашем устройстве уже установлена последняя прошивка</translation>
    </message>
    <message>
        <source>cut_FirmwareCheckFailed</source>
        <translation>Не удалось проверить наличие новой прошивки. Попробуйте позже.</translation>
    </message>
</context>
<context>
    <name>KLMainWindow</name>
    <message>
        <source>cut_Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>cut_TabsLockedInGuide</source>
        <translation>Сначала завершите обучение, чтобы пользоваться этими вкладками</translation>
    </message>
    <message>
        <source>cut_ConnectedDevice</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>cut_LoginNow</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>cut_Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Изготовить</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Без названия*</translation>
    </message>
    <message>
        <source>cut_Manual</source>
        <translation>Руководство к устройству</translation>
    </message>
    <message>
        <source>cut_AllCompleted</source>
        <translation>Всё готово</translation>
    </message>
    <message>
        <source>cut_SignInNotAvailable</source>
        <translation>Вход в этой версии пока недоступен</translation>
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
        <translation>Изготовить</translation>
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
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>cut_EnterProjectName</source>
        <translation>Введите название проекта</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>cut_ProjectName</source>
        <translation>Название проекта</translation>
    </message>
    <message>
        <source>cut_SaveLocation</source>
        <translation>Место сохранения</translation>
    </message>
    <message>
        <source>cut_Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <source>cut_Local</source>
        <translation>Этот компьютер</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_CommConfirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Без названия*</translation>
    </message>
</context>
<context>
    <name>KLSaveTipDialog</name>
    <message>
        <source>cut_CommClose</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_CommPrompt</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>cut_ReplaceOldSameProject</source>
        <translation>Проект с таким названием уже существует. Заменить его или сохранить копию?</translation>
    </message>
    <message>
        <source>cut_CreateCopy</source>
        <translation>Сохранить копию</translation>
    </message>
    <message>
        <source>cut_Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>cut_SaveFailedMsg</source>
        <translation>Не удалось сохранить проект. Сохранить ещё раз или закрыть без сохранения?</translation>
    </message>
    <message>
        <source>cut_SaveAgain</source>
        <translation>Сохранить ещё раз</translation>
    </message>
    <message>
        <source>cut_ContinueToClose</source>
        <translation>Всё равно закрыть</translation>
    </message>
</context>
<context>
    <name>KLSetting</name>
    <message>
        <source>cut_Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>cut_chooseimage</source>
        <translation>Выберите изображение</translation>
    </message>
    <message>
        <source>Images (*.png *.jpeg *.jpg *.jpe)</source>
        <translation>Изображения (*.png *.jpeg *.jpg *.jpe)</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Не удалось сохранить. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>cut_VisitorMaterialsMoved</source>
        <translation>%1 (для %2) перенесены в вашу учётную запись. Войдите, чтобы найти их там.</translation>
    </message>
    <message>
        <source>cut_SaveAnswerUnclear</source>
        <translation>Сохранено на этом компьютере. Не удалось прочитать ответ сервиса, поэтому этот материал, возможно, уже есть в вашей учётной записи: проверьте список, прежде чем сохранять его снова.</translation>
    </message>
</context>
<context>
    <name>KLSettingsHost</name>
    <message>
        <source>cut_onMatGeneral</source>
        <translation>Стандартный коврик</translation>
    </message>
    <message>
        <source>cut_long</source>
        <translation>Длинный коврик</translation>
    </message>
    <message>
        <source>cut_short</source>
        <translation>Короткий коврик</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>дюйм.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>Switch to the label editor</source>
        <translation>Перейти в редактор этикеток</translation>
    </message>
    <message>
        <source>The N8 label machine works in the label editor: the program restarts in it, and the open design closes.</source>
        <translation>Этикеточная машина N8 работает в редакторе этикеток: программа перезапустится в нём, а открытый дизайн закроется.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>KLUserInfoViewMgr</name>
    <message>
        <source>cut_SignOutNotKept</source>
        <translation>Вы вышли, но сохранённый вход не удалось удалить с этого компьютера: его файл или папка недоступны для записи.</translation>
    </message>
    <message>
        <source>cut_HelpCentreNotAvailable</source>
        <translation>Справочный центр недоступен</translation>
    </message>
    <message>
        <source>cut_calibration_supported</source>
        <translation>%1 не поддерживает эту калибровку. Поддерживаемые модели: %2</translation>
    </message>
    <message>
        <source>cut_not_supported</source>
        <translation>Не поддерживается</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Подключить снова</translation>
    </message>
    <message>
        <source>cut_LatestVer</source>
        <translation>Ваша прошивка обновлена</translation>
    </message>
    <message>
        <source>cut_FirmwareCheckFailed</source>
        <translation>Не удалось проверить наличие новой прошивки. Попробуйте позже.</translation>
    </message>
    <message>
        <source>cut_chooseimage</source>
        <translation>Выберите изображения</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>cut_NoUpdateService</source>
        <translation>Сервис обновлений не настроен, поэтому проверка обновлений не выполнялась.</translation>
    </message>
    <message>
        <source>cut_UpdateServiceNotSecure</source>
        <translation>Адрес сервиса обновлений небезопасен (не https), поэтому проверка обновлений не выполнялась.</translation>
    </message>
    <message>
        <source>cut_UpdateCheckFailed</source>
        <translation>Проверка обновлений не получила ответа. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>cut_NewVersionNoDownload</source>
        <translation>Вышла версия %1, но её нельзя скачать отсюда. Скачайте её с официального сайта.</translation>
    </message>
</context>
<context>
    <name>CutLayerWarnWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MakePieProgressBar</name>
    <message>
        <source>cut_Completed</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>cut_Unload</source>
        <translation>Выгрузить</translation>
    </message>
    <message>
        <source>cut_Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>cut_Start</source>
        <translation>Пуск</translation>
    </message>
</context>
<context>
    <name>MakeCustomMaterItem</name>
    <message>
        <source>cut_Brush</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Стандартный нож</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Ручка</translation>
    </message>
</context>
<context>
    <name>MakeCustomMaterWidget</name>
    <message>
        <source>cut_MachineConnection</source>
        <translation>Подключённое устройство:</translation>
    </message>
    <message>
        <source>cut_CustomMaterials</source>
        <translation>Свои материалы</translation>
    </message>
    <message>
        <source>cut_AddNewMater</source>
        <translation>Добавить материал</translation>
    </message>
    <message>
        <source>cut_MaterName</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>cut_CuttingPressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>cut_MultipleCuts</source>
        <translation>Проходы</translation>
    </message>
    <message>
        <source>cut_ToolType</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>cut_NewMater</source>
        <translation>Новый материал</translation>
    </message>
    <message>
        <source>cut_DefineTheMaterialName</source>
        <translation>Назовите материал</translation>
    </message>
    <message>
        <source>cut_EnterMaterialName</source>
        <translation>Название материала</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>cut_CustomMater</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>cut_NamingDuplicates</source>
        <translation>Материал с таким названием уже существует</translation>
    </message>
</context>
<context>
    <name>MakeAllMaterSet</name>
    <message>
        <source>cut_AllMater</source>
        <translation>Все материалы</translation>
    </message>
    <message>
        <source>cut_Bookmarked</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>cut_Compatible</source>
        <translation>Совместимые</translation>
    </message>
    <message>
        <source>cut_Search</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>cut_SearchContent</source>
        <translation>Поисковый запрос</translation>
    </message>
    <message>
        <source>cut_MaterSet</source>
        <translation>Настройки материала</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>cut_CustomMater</source>
        <translation>Свои материалы</translation>
    </message>
    <message>
        <source>cut_ThereAreCurrentlyNoCollection</source>
        <translation>В избранном пока нет материалов. Добавляйте материалы в избранное, чтобы находить их здесь.</translation>
    </message>
    <message>
        <source>cut_ThisMaterialIsNotCompatible</source>
        <translation>Материал несовместим</translation>
    </message>
    <message>
        <source>cut_YouCanCollectUpTo10Materials</source>
        <translation>В избранное можно добавить не более 10 материалов.</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Ручка</translation>
    </message>
</context>
<context>
    <name>MakeExecItem</name>
    <message>
        <source>cut_Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Размер: </translation>
    </message>
    <message>
        <source>Step: Select a printer, print the image, and then cut it</source>
        <translation>Шаг: выберите принтер, напечатайте изображение, затем вырежьте его</translation>
    </message>
    <message>
        <source>Send to print</source>
        <translation>Отправить на печать</translation>
    </message>
    <message>
        <source>I have printed</source>
        <translation>Я напечатал</translation>
    </message>
    <message>
        <source>cut_MaterSet</source>
        <translation>Настройки материала</translation>
    </message>
    <message>
        <source>cut_Bookmarked</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Популярные</translation>
    </message>
    <message>
        <source>cut_AllMater</source>
        <translation>Все материалы</translation>
    </message>
    <message>
        <source>Pressure Value</source>
        <translation>Значение давления</translation>
    </message>
    <message>
        <source>Loading tools and materials</source>
        <translation>Загрузка инструментов и материалов</translation>
    </message>
    <message>
        <source>Edit Tool</source>
        <translation>Изменить инструмент</translation>
    </message>
    <message>
        <source>Loading fine cutting heads in the clamp</source>
        <translation>Установите тонкий нож в зажим</translation>
    </message>
    <message>
        <source>Adding materials to the machine</source>
        <translation>Загрузите материал в устройство</translation>
    </message>
    <message>
        <source>Prepared: Fine blade</source>
        <translation>Подготовлено: тонкий нож</translation>
    </message>
    <message>
        <source>Press the start button</source>
        <translation>Нажмите кнопку «Пуск»</translation>
    </message>
    <message>
        <source>Automatically set the cutting speed by pressing the flashing start button</source>
        <translation>Нажмите мигающую кнопку «Пуск», чтобы автоматически задать скорость резки</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>дюйм.</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрная</translation>
    </message>
    <message>
        <source>Load </source>
        <translation>Вставьте ручку (</translation>
    </message>
    <message>
        <source> brush in folder</source>
        <translation>) в держатель</translation>
    </message>
    <message>
        <source>cut_ThereAreCurrentlyNoCollection</source>
        <translation>В избранном пока нет материалов. Добавляйте материалы в избранное, чтобы находить их здесь.</translation>
    </message>
    <message>
        <source>Material set to: </source>
        <translation>Выбран материал: </translation>
    </message>
</context>
<context>
    <name>KLStartupPage</name>
    <message>
        <source>cut_Checkingupdate</source>
        <translation>Проверка обновлений</translation>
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
        <translation>Сменить язык</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>cut_ChangeLanguageContent</source>
        <translation>Новый язык начнёт действовать после перезапуска Ferrow.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>cut_SwitchLanguageRestart</source>
        <translation>Перезапустить сейчас</translation>
    </message>
</context>
<context>
    <name>KLT6PrintView</name>
    <message>
        <source>cut_Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>cut_TagAdded</source>
        <translation>Метки совмещения добавлены</translation>
    </message>
    <message>
        <source>cut_TagAddedDesc</source>
        <translation>Страница печатается с метками совмещения; устройство считывает их перед резкой.</translation>
    </message>
    <message>
        <source>cut_ConnectPrinter</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>打印尺寸</source>
        <translation>Размер печати</translation>
    </message>
    <message>
        <source>cut_Copies</source>
        <translation>Копии</translation>
    </message>
    <message>
        <source>cut_PrintCheck</source>
        <translation>Проверьте печать</translation>
    </message>
    <message>
        <source>cut_PrintCheckDesc</source>
        <translation>Убедитесь, что метки совмещения напечатаны чётко и полностью.</translation>
    </message>
    <message>
        <source>cut_Reprint</source>
        <translation>Напечатать снова</translation>
    </message>
    <message>
        <source>cut_Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>cut_SelectPrinter</source>
        <translation>Выберите принтер</translation>
    </message>
    <message>
        <source>cut_PrintCheckDescT6</source>
        <translation>Убедитесь, что метки совмещения напечатаны чётко, затем положите лист на коврик.</translation>
    </message>
    <message>
        <source>cut_PrintCheckDescT7</source>
        <translation>Убедитесь, что метки совмещения напечатаны чётко, затем загрузите лист в устройство.</translation>
    </message>
    <message>
        <source>cut_printedDesc3</source>
        <translation>Проверьте напечатанный лист</translation>
    </message>
    <message>
        <source>cut_printedDesc1</source>
        <translation>При загрузке листа совместите напечатанную центральную линию с центром устройства.</translation>
    </message>
    <message>
        <source>cut_printedDesc2</source>
        <translation>Загружайте напечатанный лист в устройство ровно, метками вперёд.</translation>
    </message>
    <message>
        <source>cut_printedTips</source>
        <translation>Страница печатается с метками совмещения и центральной линией для загрузки.</translation>
    </message>
    <message>
        <source>cut_printedTips1</source>
        <translation>Страница печатается с метками совмещения; устройство считывает их перед резкой.</translation>
    </message>
    <message>
        <source>cut_Printing</source>
        <translation>Печать</translation>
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
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Содержимое</translation>
    </message>
</context>
<context>
    <name>KLWarningWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLBeginner</name>
    <message>
        <source>cut_viewtutorials_entrance</source>
        <translation>Обучение всегда доступно здесь, когда оно вам понадобится</translation>
    </message>
    <message>
        <source>cut_finishdesign_clickmake</source>
        <translation>Дизайн готов? Нажмите «Изготовить»</translation>
    </message>
    <message>
        <source>cut_SelectPlate_guide</source>
        <translation>Выберите коврик, который вы используете</translation>
    </message>
    <message>
        <source>cut_clikeconfirm_nextstep</source>
        <translation>Нажмите «Подтвердить», чтобы продолжить</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLBubbleWidget</name>
    <message>
        <source>cut_Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLFontCard</name>
    <message>
        <source>cut_CFree</source>
        <translation>Бесплатно</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLLineEditInputName</name>
    <message>
        <source>cut_CommClear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>cut_CProjectNameLimit</source>
        <translation>Название может содержать не более %1 символов</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLLineEditSearch</name>
    <message>
        <source>cut_CommClear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>cut_CSearch</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLMaskWidgetBase</name>
    <message>
        <source>cut_skip</source>
        <translation>Пропустить</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLToast</name>
    <message>
        <source>check</source>
        <translation>Посмотреть</translation>
    </message>
</context>
<context>
    <name>LayerCtrlFrame</name>
    <message>
        <source>cut_ViewTutorial</source>
        <translation>Посмотреть обучение</translation>
    </message>
    <message>
        <source>cut_ViewTutorials</source>
        <translation>Обучение</translation>
    </message>
    <message>
        <source>cut_layer</source>
        <translation>Слои</translation>
    </message>
    <message>
        <source>cut_colorSync</source>
        <translation>Синхронизация цветов</translation>
    </message>
    <message>
        <source>cut_LongPressAndDrag</source>
        <translation>Зажмите элемент и перетащите его в другой цвет</translation>
    </message>
    <message>
        <source>cut_DeleteImage</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>cut_DeleteLayerFromCanvas</source>
        <translation>Удалить выбранные слои с холста</translation>
    </message>
    <message>
        <source>cut_GroupLayers</source>
        <translation>Сгруппировать</translation>
    </message>
    <message>
        <source>cut_MergeMultipleLayers</source>
        <translation>Объединить выбранные слои в группу</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>cut_UngroupLayerMultipleLayers</source>
        <translation>Разделить группу на слои</translation>
    </message>
    <message>
        <source>cut_CopyAndPaste</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>cut_CopyLayerToCanvas</source>
        <translation>Дублировать выбранные слои на холсте</translation>
    </message>
    <message>
        <source>cut_Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>cut_UndoPrevious</source>
        <translation>Отменить последнее действие</translation>
    </message>
    <message>
        <source>cut_Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>cut_RedoUndone</source>
        <translation>Повторить отменённое действие</translation>
    </message>
    <message>
        <source>cut_slice</source>
        <translation>Разрезать</translation>
    </message>
    <message>
        <source>cut_PlaceholderSlice</source>
        <translation>Разрезать выбранные фигуры в местах пересечения</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Слить</translation>
    </message>
    <message>
        <source>cut_PlaceholderMerge</source>
        <translation>Объединить выбранные фигуры в один контур</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Прикрепить</translation>
    </message>
    <message>
        <source>cut_PlaceholderAttach</source>
        <translation>Закрепить выбранные слои вместе на их месте на коврике</translation>
    </message>
    <message>
        <source>cut_flat</source>
        <translation>Свести</translation>
    </message>
    <message>
        <source>cut_PlaceholderFlatten</source>
        <translation>Напечатать выбранные слои как одно изображение и вырезать его контур</translation>
    </message>
    <message>
        <source>cut_Separate</source>
        <translation>Открепить</translation>
    </message>
    <message>
        <source>cut_unFlatten</source>
        <translation>Отменить сведение</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Печать и резка</translation>
    </message>
    <message>
        <source>cut_weld</source>
        <translation>Сварить</translation>
    </message>
    <message>
        <source>cut_weld_explain</source>
        <translation>Соединить выбранные фигуры в один контур; там, где они пересекаются, внутренние линии исчезают</translation>
    </message>
    <message>
        <source>cut_unify</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>cut_unify_explain</source>
        <translation>Сделать из выбранных фигур одну фигуру, сохраняющую все контуры</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Вычесть</translation>
    </message>
    <message>
        <source>cut_subtract_explain</source>
        <translation>Вырезать верхние фигуры из самой нижней</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Пересечь</translation>
    </message>
    <message>
        <source>cut_intersect_explain</source>
        <translation>Оставить только часть, где выбранные фигуры пересекаются</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Исключить</translation>
    </message>
    <message>
        <source>cut_differenceSet_explain</source>
        <translation>Оставить только части, где выбранные фигуры не пересекаются</translation>
    </message>
    <message>
        <source>cut_UndoDifferrnce</source>
        <translation>Отменить исключение</translation>
    </message>
    <message>
        <source>cut_UndoMerge</source>
        <translation>Отменить слияние</translation>
    </message>
    <message>
        <source>cut_mergeLayers</source>
        <translation>Слить слои</translation>
    </message>
    <message>
        <source>cut_UndoUnification</source>
        <translation>Отменить объединение</translation>
    </message>
    <message>
        <source>cut_UndoSub</source>
        <translation>Отменить вычитание</translation>
    </message>
    <message>
        <source>cut_UndoIntersect</source>
        <translation>Отменить пересечение</translation>
    </message>
    <message>
        <source>cut_UndoMultiple</source>
        <translation>Отменить слияние</translation>
    </message>
</context>
<context>
    <name>LayerCtrlFrameItem</name>
    <message>
        <source>cut_Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>cut_Unhide</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>cut_Drop</source>
        <translation>Перетащите в другой цвет</translation>
    </message>
    <message>
        <source>cut_Reeor</source>
        <translation>Этот слой нельзя изготовить в таком виде</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Печать и резка</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Волнистый рез</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Перфорация</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Конгрев</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Гравировка</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Тиснение</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Перенос фольги</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Биговка</translation>
    </message>
    <message>
        <source>cut_NoSupported</source>
        <translation> не может изготовить этот слой</translation>
    </message>
    <message>
        <source>cut_And</source>
        <translation> не может выполнить: </translation>
    </message>
    <message>
        <source>cut_NotMatch</source>
        <translation>. Выберите для этого слоя другой тип резки.</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>дюйм.</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>cut_AdjustMaterial</source>
        <translation>Слой больше своего коврика или области печати. Его размер не может превышать %1.</translation>
    </message>
    <message>
        <source>cut_SizeLarge</source>
        <translation>Слой слишком большой</translation>
    </message>
</context>
<context>
    <name>LeftExpandPanel</name>
    <message>
        <source>推荐模版</source>
        <translation>Рекомендуемые шаблоны</translation>
    </message>
    <message>
        <source>面板</source>
        <translation>Панель</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>「%1」内容区</source>
        <translation>Содержимое: %1</translation>
    </message>
    <message>
        <source>This panel&apos;s content is not available in this version.</source>
        <translation>Содержимое этой панели недоступно в этой версии.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Switch to the cutting mode</source>
        <translation>Перейти в режим резки</translation>
    </message>
    <message>
        <source>画布</source>
        <translation>Холст</translation>
    </message>
    <message>
        <source>Switching to %1 restarts the program in its cutting mode. The label editor closes with its %2 open tabs, and their labels are lost: this version cannot save labels.</source>
        <translation>При переходе на %1 программа перезапустится в режиме резки. Редактор этикеток закроется вместе с открытыми вкладками (%2), и их этикетки будут потеряны: эта версия не умеет сохранять этикетки.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Close the label editor</source>
        <translation>Закрыть редактор этикеток</translation>
    </message>
    <message>
        <source>The label editor closes, and the labels of its open tabs are lost: this version cannot save labels.</source>
        <translation>Редактор этикеток закроется, и этикетки его открытых вкладок будут потеряны: эта версия не умеет сохранять этикетки.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>QuestionPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MakeEditPlateWidget</name>
    <message>
        <source>cut_EditMat</source>
        <translation>Изменить коврик</translation>
    </message>
    <message>
        <source>cut_EditMaterial</source>
        <translation>Перемещайте и поворачивайте объекты на этом коврике.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>MakeHideElementListFrame</name>
    <message>
        <source>cut_HideMaterial</source>
        <translation>Скрытые объекты</translation>
    </message>
    <message>
        <source>cut_SelectHideMaterial</source>
        <translation>Выберите объекты, которые снова нужно показать на коврике.</translation>
    </message>
    <message>
        <source>cut_Unhide</source>
        <translation>Показать</translation>
    </message>
</context>
<context>
    <name>MakeMirrorTipFrame</name>
    <message>
        <source>cut_OpenMirror</source>
        <translation>Режете термоплёнку или другой зеркальный материал? Включите для этого коврика зеркальное отражение.</translation>
    </message>
</context>
<context>
    <name>MakePageWindow</name>
    <message>
        <source>cut_CutDataRefused</source>
        <translation>Некоторые фигуры на этом коврике не удалось преобразовать в данные резки, поэтому с этого коврика на машину ничего не отправляется. Вернитесь на холст, проверьте фигуры (их размер и положение) и снова нажмите «Изготовить».</translation>
    </message>
    <message>
        <source>cut_CutDataRefusedTitle</source>
        <translation>Коврик нельзя вырезать</translation>
    </message>
    <message>
        <source>cut_NothingToCutTitle</source>
        <translation>Нечего вырезать</translation>
    </message>
    <message>
        <source>cut_NothingToCut</source>
        <translation>Ни у одной фигуры на этом коврике нет операции, которую выполняет машина: фигуры без типа резки не изготавливаются. Вернитесь на холст, задайте им тип резки (Резка, Ручка, ...) и снова нажмите «Изготовить».</translation>
    </message>
    <message>
        <source>cut_PressCalibrationNotYet</source>
        <translation>Калибровка давления ножа в этой версии пока недоступна. Выберите «Пропустить калибровку», чтобы резать сейчас.</translation>
    </message>
    <message>
        <source>cut_MatCount</source>
        <translation>Количество ковриков</translation>
    </message>
    <message>
        <source>cut_NumberOfMake</source>
        <translation>Копии</translation>
    </message>
    <message>
        <source>cut_mat_Pad_settings</source>
        <translation>Настройки коврика</translation>
    </message>
    <message>
        <source>cut_Hidden</source>
        <translation>Скрыто</translation>
    </message>
    <message>
        <source>cut_Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>cut_confirmmat_click</source>
        <translation>Проверьте коврики и нажмите «Далее»</translation>
    </message>
    <message>
        <source>cut_ConfirmAction</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>cut_UndoOperation</source>
        <translation>Изменения на ковриках (зеркальные коврики, скрытые, перемещённые или изменённые элементы) будут потеряны. Продолжить?</translation>
    </message>
    <message>
        <source>cut_acknowledge</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <source>cut_machine_disconnected</source>
        <translation>Подключите устройство, чтобы продолжить.</translation>
    </message>
    <message>
        <source>cut_NewBeginTip_DeviceDisconnect</source>
        <translation>Обучение продолжится, как только будет подключено устройство.</translation>
    </message>
    <message>
        <source>cut_UpgradeReconnect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>cut_exittutorial</source>
        <translation>Выйти из обучения</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_FinePointBlade</source>
        <translation>Тонкий нож</translation>
    </message>
    <message>
        <source>cut_DeepPointBlade</source>
        <translation>Нож для глубокой резки</translation>
    </message>
    <message>
        <source>cut_KnifeBlade</source>
        <translation>Нож</translation>
    </message>
    <message>
        <source>cut_RotaryBlade</source>
        <translation>Роликовый нож</translation>
    </message>
    <message>
        <source>cut_WavyBlade</source>
        <translation>Волнистый нож</translation>
    </message>
    <message>
        <source>cut_PerforationBlade</source>
        <translation>Перфорационный нож</translation>
    </message>
    <message>
        <source>cut_SingleScoringWheel</source>
        <translation>Одинарное биговальное колесо</translation>
    </message>
    <message>
        <source>cut_DoubleScoringWheel</source>
        <translation>Двойное биговальное колесо</translation>
    </message>
    <message>
        <source>cut_EngraveTool</source>
        <translation>Гравировальный инструмент</translation>
    </message>
    <message>
        <source>cut_DebossTool</source>
        <translation>Инструмент для конгрева</translation>
    </message>
    <message>
        <source>cut_blade_seterror</source>
        <translation>В устройстве не тот инструмент</translation>
    </message>
    <message>
        <source>cut_blade_seterror_guide</source>
        <translation>В устройстве установлен не тот инструмент, который нужен для этого прохода. Установите инструмент «%1» в держатель, как показано, и начните снова.</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>2</source>
        <translation>Устройство сменилось: дизайн подготавливается для него заново.</translation>
    </message>
    <message>
        <source>cut_machine_notcompatible</source>
        <translation>Это устройство не может изготовить дизайн</translation>
    </message>
    <message>
        <source>cut_machine_notcompatible_explain</source>
        <translation>В дизайне используется инструмент, который это устройство не поддерживает. Подключите подходящее устройство или измените инструменты в дизайне.</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>дюйм.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>Длина режущего коврика не подходит</translation>
    </message>
    <message>
        <source>cut_cutError1</source>
        <translation>1. Нажмите кнопку [Загрузить/Выгрузить], чтобы выгрузить коврик
2. Замените его ковриком %1</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>Дюйм</translation>
    </message>
    <message>
        <source>cut_CheckMat</source>
        <translation>Определение...</translation>
    </message>
    <message>
        <source>cut_unrecognized_title</source>
        <translation>Нож не распознан</translation>
    </message>
    <message>
        <source>cut_unrecognized</source>
        <translation>Проверьте, установлен ли нож в правый зажим.
Если да, можно нажать мигающую кнопку [Пуск], чтобы продолжить резку: нераспознанный нож не влияет на резку.</translation>
    </message>
    <message>
        <source>cut_Reposition</source>
        <translation>Переустановить нож</translation>
    </message>
    <message>
        <source>cut_Presscontinue</source>
        <translation>Нажмите [Пуск], чтобы продолжить</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Обнаружена ошибка резки</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>Ошибка двигателя оси X</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Ошибка двигателя оси Y</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Ошибка материала</translation>
    </message>
    <message>
        <source>cut_MaterialMissCentre</source>
        <translation>Убедитесь, что коврик целый, без повреждений и лежит правильной стороной.</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>Устройство неисправно и не может нормально работать. Обратитесь в службу поддержки. (Ошибка: нож вышел за положительный предел оси X.)</translation>
    </message>
    <message>
        <source>cut_Cutting_Tips</source>
        <translation>Советы по резке</translation>
    </message>
    <message>
        <source>cut_Cutting_Content</source>
        <translation>Для наилучшего результата сначала выполните калибровку давления ножа.
Если вы пропускаете калибровку, убедитесь, что:
1. материал марки Ferrow;
2. используемый материал точно совпадает с выбранным в приложении.</translation>
    </message>
    <message>
        <source>cut_DontTip</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>cut_Skip_Calibration</source>
        <translation>Пропустить калибровку</translation>
    </message>
    <message>
        <source>cut_Blade_pressure</source>
        <translation>Калибровка давления ножа</translation>
    </message>
    <message>
        <source>cut_unplaced_title</source>
        <translation>Метки датчика на материале не обнаружены.</translation>
    </message>
    <message>
        <source>cut_unplaced_printpaper</source>
        <translation>1. Нажмите [Загрузить/Выгрузить], чтобы извлечь режущий коврик
2. Напечатайте снова
Если проблема не исчезнет, обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>cut_cutError</source>
        <translation>1. Нажмите [Загрузить/Выгрузить], чтобы извлечь режущий коврик
2. Освободите выход материала
Если проблема не исчезнет, обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>cut_settingOutOfRange</source>
        <translation>Значение «%1» для %2 выходит за пределы, допустимые для материала и устройства (от %3 до %4), поэтому на устройство ничего не отправлено.
Проверьте настройки материала и начните снова.</translation>
    </message>
    <message>
        <source>cut_settingPressure</source>
        <translation>давление</translation>
    </message>
    <message>
        <source>cut_settingSpeed</source>
        <translation>скорость</translation>
    </message>
    <message>
        <source>cut_machineSilent</source>
        <translation>Устройство долго не сообщало о ходе задания, поэтому задание остановлено.
Проверьте устройство и режущий коврик, затем запустите задание снова.</translation>
    </message>
    <message>
        <source>cut_packetRefused</source>
        <translation>Устройство не приняло часть задания, поэтому задание остановлено и больше ничего не отправлено.
Нажмите [Загрузить/Выгрузить], чтобы извлечь режущий коврик, затем запустите задание снова.</translation>
    </message>
    <message>
        <source>cut_bladeobstacles</source>
        <translation>1. Нажмите [Загрузить/Выгрузить], чтобы извлечь режущий коврик
2. Перезапустите устройство
Если проблема не исчезнет, обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>MakePrintSetWidget</name>
    <message>
        <source>cut_Count</source>
        <translation>Копии</translation>
    </message>
    <message>
        <source>cut_AddBorder</source>
        <translation>Добавить рамку</translation>
    </message>
    <message>
        <source>cut_UsingSystemDialogs</source>
        <translation>Использовать системное окно печати</translation>
    </message>
    <message>
        <source>cut_Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Файлы PDF (*.pdf);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>MakeToolItem</name>
    <message>
        <source>cut_Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>cut_Base</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Ручка</translation>
    </message>
</context>
<context>
    <name>MakeWarningWidget</name>
    <message>
        <source>cut_I_know</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MakeWarningWidgetT6</name>
    <message>
        <source>cut_I_know</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MaterSetWidget</name>
    <message>
        <source>cut_NothingToCutTip</source>
        <translation>Машина ничего не изготавливает из фигур на этом коврике (%1). Задайте им тип резки на холсте.</translation>
    </message>
    <message>
        <source>cut_NothingToCutTitle</source>
        <translation>Нечего вырезать</translation>
    </message>
    <message>
        <source>cut_NoCutType</source>
        <translation>Нет типа резки</translation>
    </message>
    <message>
        <source>cut_mat_stepnumber</source>
        <translation>Коврик %1</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>дюйм.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>cut_onMatNone</source>
        <translation>Без коврика</translation>
    </message>
    <message>
        <source>cut_OnCardMat</source>
        <translation>На коврике для открыток</translation>
    </message>
    <message>
        <source>cut_OnShortPad</source>
        <translation>На коротком коврике</translation>
    </message>
    <message>
        <source>cut_OnLongPad</source>
        <translation>На длинном коврике</translation>
    </message>
    <message>
        <source>cut_onMatGeneral</source>
        <translation>На стандартном коврике</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Резка</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Волнистый рез</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Перфорация</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Тиснение</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Конгрев</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Гравировка</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Печать и резка</translation>
    </message>
    <message>
        <source>cut_guide</source>
        <translation>Направляющая</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Биговка</translation>
    </message>
    <message>
        <source>cut_Fine</source>
        <translation>Тонкая</translation>
    </message>
    <message>
        <source>cut_middle</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>cut_Thick</source>
        <translation>Толстая</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Перенос фольги</translation>
    </message>
    <message>
        <source>cut_symbolComma</source>
        <translation>,</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>cut_OperationType</source>
        <translation>Операции</translation>
    </message>
    <message>
        <source>cut_LoadType</source>
        <translation>Способ загрузки</translation>
    </message>
    <message>
        <source>cut_MatSize2</source>
        <translation>Размер коврика</translation>
    </message>
    <message>
        <source>cut_MirrorImage</source>
        <translation>Зеркальное отражение</translation>
    </message>
</context>
<context>
    <name>MoveNewPlateWidget</name>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Цвет коврика</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_New</source>
        <translation>Новый</translation>
    </message>
</context>
<context>
    <name>MovePlateWidget</name>
    <message>
        <source>cut_MoveObjects</source>
        <translation>Переместить объект</translation>
    </message>
    <message>
        <source>cut_MoveObjects_guide</source>
        <translation>Выберите коврик, на который нужно переместить выбранный объект, или положите его на новый коврик.</translation>
    </message>
    <message>
        <source>cut_NewPlateColor</source>
        <translation>Новый коврик</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>cut_Current_pad</source>
        <translation>Текущий коврик</translation>
    </message>
    <message>
        <source>cut_UnableMoveToPlate</source>
        <translation>Объект нельзя переместить на этот коврик</translation>
    </message>
</context>
<context>
    <name>NewDeviceTipsView</name>
    <message>
        <source>cut_ChangeDevice</source>
        <translation>Сменить устройство</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>cut_NewDevice</source>
        <translation>Подключено другое устройство. Переключиться на новое устройство?</translation>
    </message>
    <message>
        <source>cut_ChangeMachineCurrent</source>
        <translation>Используемое устройство:</translation>
    </message>
    <message>
        <source>cut_ChangeMachineNew</source>
        <translation>Новое устройство:</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>PlateItem</name>
    <message>
        <source>cut_UnableMoveToPlate</source>
        <translation>Объект нельзя переместить на этот коврик</translation>
    </message>
    <message>
        <source>Insert Direction</source>
        <translation>Направление подачи</translation>
    </message>
</context>
<context>
    <name>PlatePushButton</name>
    <message>
        <source>Insert Direction</source>
        <translation>Направление подачи</translation>
    </message>
</context>
<context>
    <name>PlateSetting</name>
    <message>
        <source>cut_PadSelection</source>
        <translation>Выбор коврика</translation>
    </message>
    <message>
        <source>cut_ChoosePadConsumable</source>
        <translation>Выберите коврик для вашего материала</translation>
    </message>
    <message>
        <source>cut_RecordThisOption</source>
        <translation>Запомнить выбор</translation>
    </message>
    <message>
        <source>cut_RecordConsumablesTips</source>
        <translation>Следующее задание будет использовать этот коврик без вопросов</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>cut_NoCushionPlate</source>
        <translation>Без коврика</translation>
    </message>
    <message>
        <source>cut_OnlySmartConsumables</source>
        <translation>Только умные материалы</translation>
    </message>
    <message>
        <source>cut_OnShortPad</source>
        <translation>На коротком коврике</translation>
    </message>
    <message>
        <source>cut_onMat</source>
        <translation>На коврике</translation>
    </message>
    <message>
        <source>cut_OnLongPad</source>
        <translation>На длинном коврике</translation>
    </message>
    <message>
        <source>cut_OnCardMat</source>
        <translation>На коврике для открыток</translation>
    </message>
    <message>
        <source>cut_cardPadSelect</source>
        <translation>Для открыток</translation>
    </message>
    <message>
        <source>cut_MultipleStyles</source>
        <translation>Несколько ковриков</translation>
    </message>
    <message>
        <source>cut_ManuallySelectDuring</source>
        <translation>Выбирать при изготовлении</translation>
    </message>
    <message>
        <source>cut_SuitableAllConsumables</source>
        <translation>Подходит для всех материалов</translation>
    </message>
</context>
<context>
    <name>PLT_Manager</name>
    <message>
        <source>cut_CutFailed</source>
        <translation>Не удалось выполнить резку. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>cut_MatLengthError</source>
        <translation>Размер коврика не подходит. Замените его ковриком %1.</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>Дюйм</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>Ошибка двигателя оси X</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Ошибка двигателя оси Y</translation>
    </message>
    <message>
        <source>cut_centerError</source>
        <translation>Не удаётся определить центр материала.</translation>
    </message>
    <message>
        <source>cut_leftRightError</source>
        <translation>Не удаётся определить левый или правый край материала.</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>Устройство неисправно и не может нормально работать. Обратитесь в службу поддержки. (Ошибка: нож вышел за положительный предел оси X.)</translation>
    </message>
    <message>
        <source>cut_otherError</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>ShadowLabel</name>
    <message>
        <source>cut_RotateLayer</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>cut_HideLayer</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>cut_MoveLayer</source>
        <translation>Переместить на другой коврик</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>夏日清凉</source>
        <translation>Летний бриз</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>新建画布</source>
        <translation>Новый холст</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Восстановить размер</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ToolBarItem</name>
    <message>
        <source>cut_NoCutType</source>
        <translation>Нет типа резки</translation>
    </message>
    <message>
        <source>cut_AlignNeedsTwoShapes</source>
        <translation>Выберите две или более фигуры, чтобы выровнять их.</translation>
    </message>
    <message>
        <source>cut_DefaultFontName</source>
        <translation>Шрифт по умолчанию</translation>
    </message>
    <message>
        <source>cut_OperateType</source>
        <translation>Тип резки</translation>
    </message>
    <message>
        <source>cut_Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>cut_Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>cut_Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>cut_LeftAlign_win</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>cut_canvas_tool_align_center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>cut_RightAlign_win</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>cut_FontSize</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>cut_fontKerning</source>
        <translation>Межбуквенный интервал</translation>
    </message>
    <message>
        <source>cut_FontStyle</source>
        <translation>Начертание</translation>
    </message>
    <message>
        <source>cut_lineSpace</source>
        <translation>Межстрочный интервал</translation>
    </message>
    <message>
        <source>cut_curve</source>
        <translation>Кривая</translation>
    </message>
    <message>
        <source>cut_Simple_Select_All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>cut_SelectAllObject</source>
        <translation>Выбрать все объекты</translation>
    </message>
    <message>
        <source>cut_MoveUp</source>
        <translation>Переместить вперёд</translation>
    </message>
    <message>
        <source>cut_MoveDown</source>
        <translation>Переместить назад</translation>
    </message>
    <message>
        <source>cut_MoveUpSelectObject</source>
        <translation>Переместить выделение вверх</translation>
    </message>
    <message>
        <source>cut_MoveDownSelectObject</source>
        <translation>Переместить выделение вниз</translation>
    </message>
    <message>
        <source>cut_Flip</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>cut_elementAlignment</source>
        <translation>Выровнять</translation>
    </message>
    <message>
        <source>cut_FlipSelectObject</source>
        <translation>Отразить выделение</translation>
    </message>
    <message>
        <source>cut_SetSelectObjectAlign</source>
        <translation>Выровнять выделение</translation>
    </message>
    <message>
        <source>cut_Combo</source>
        <translation>Сгруппировать</translation>
    </message>
    <message>
        <source>cut_rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>cut_ComboMultipleObject</source>
        <translation>Сгруппировать объекты</translation>
    </message>
    <message>
        <source>cut_DeselectAll</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>cut_canvas_tool_deselectall</source>
        <translation>Снять выделение со всех объектов</translation>
    </message>
    <message>
        <source>cut_warp</source>
        <translation>Деформировать</translation>
    </message>
    <message>
        <source>cut_offset2</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>cut_width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>cut_height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>cut_SwitchToUnlock</source>
        <translation>Разблокировать пропорции</translation>
    </message>
    <message>
        <source>cut_XAxisLocation</source>
        <translation>Положение по X</translation>
    </message>
    <message>
        <source>cut_YAxisLocation</source>
        <translation>Положение по Y</translation>
    </message>
    <message>
        <source>cut_SwitchToLock</source>
        <translation>Зафиксировать пропорции</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Перенос фольги</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Резка</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Волнистый рез</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Перфорация</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Тиснение</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Конгрев</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Гравировка</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Печать и резка</translation>
    </message>
    <message>
        <source>cut_guide</source>
        <translation>Направляющая</translation>
    </message>
    <message>
        <source>cut_Fine</source>
        <translation>Тонкая</translation>
    </message>
    <message>
        <source>cut_middle</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>cut_Thick</source>
        <translation>Толстая</translation>
    </message>
    <message>
        <source>cut_Draw</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>cut_MoveUpOne</source>
        <translation>Переместить вперёд</translation>
    </message>
    <message>
        <source>cut_MoveToFront</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>cut_MoveDownOne</source>
        <translation>Переместить назад</translation>
    </message>
    <message>
        <source>cut_SendToBack</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>cut_FlipHorizontally</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>cut_FlipVertically</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>cut_LeftAlign</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>cut_HorizontalCenter</source>
        <translation>Центрировать по горизонтали</translation>
    </message>
    <message>
        <source>cut_RightAlign</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>cut_alignVerTop</source>
        <translation>Выровнять по верху</translation>
    </message>
    <message>
        <source>cut_VerticallyCenter</source>
        <translation>Центрировать по вертикали</translation>
    </message>
    <message>
        <source>cut_AlignVerticalBottom</source>
        <translation>Выровнять по низу</translation>
    </message>
    <message>
        <source>cut_LeftCenter</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>cut_HorizontalDistribution</source>
        <translation>Распределить по горизонтали</translation>
    </message>
    <message>
        <source>cut_VerticalDistribution</source>
        <translation>Распределить по вертикали</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Биговка</translation>
    </message>
    <message>
        <source>cut_NoSetProperties</source>
        <translation>Для этого типа резки цвет не задаётся</translation>
    </message>
    <message>
        <source>cut_ModifyMaterialColor</source>
        <translation>Изменить цвет материала</translation>
    </message>
    <message>
        <source>cut_ModifyPenProperties</source>
        <translation>Изменить ручку</translation>
    </message>
    <message>
        <source>cut_NoSetMultiObjectProperties</source>
        <translation>Выбраны объекты разных типов</translation>
    </message>
    <message>
        <source>cut_MultiOperation</source>
        <translation>Разные</translation>
    </message>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Цвет материала</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>дюйм.</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>文件</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>制作</source>
        <translation>Изготовить</translation>
    </message>
</context>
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
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Обновить позже</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>cut_btFwUpdate</source>
        <translation>Обновление модуля Bluetooth</translation>
    </message>
    <message>
        <source>cut_btFwUpdateDesc</source>
        <translation>Доступна новая версия модуля Bluetooth устройства. Во время обновления не выключайте и не отключайте устройство.</translation>
    </message>
</context>
<context>
    <name>UpgradeMsgBox</name>
    <message>
        <source>cut_Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>cut_UpdateFailedTitle</source>
        <translation>Не удалось обновить</translation>
    </message>
    <message>
        <source>cut_UpgradeFailed</source>
        <translation>Не удалось обновить прошивку. Проверьте подключение и попробуйте ещё раз или обратитесь к справочному центру.</translation>
    </message>
    <message>
        <source>cut_aboutferrow_upgrade_success</source>
        <translation>Обновление завершено</translation>
    </message>
    <message>
        <source>cut_btFwUpdateComplete</source>
        <translation>Модуль Bluetooth обновлён.</translation>
    </message>
</context>
<context>
    <name>UpgradeProcess</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_DonotDisconnect</source>
        <translation>Не отключайте и не выключайте устройство во время обновления.</translation>
    </message>
    <message>
        <source>cut_btFwUpdate</source>
        <translation>Обновление модуля Bluetooth</translation>
    </message>
</context>
<context>
    <name>UpgradeProcessView</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>cut_DonotDisconnect</source>
        <translation>Не отключайте и не выключайте устройство во время обновления.</translation>
    </message>
    <message>
        <source>cut_FirmwareUpgrade</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>cut_Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>cut_UpdateFailedTitle</source>
        <translation>Не удалось обновить</translation>
    </message>
    <message>
        <source>cut_UpgradeFailed</source>
        <translation>Не удалось обновить прошивку. Проверьте подключение и попробуйте ещё раз или обратитесь к справочному центру.</translation>
    </message>
    <message>
        <source>cut_aboutferrow_upgrade_success</source>
        <translation>Обновление завершено</translation>
    </message>
    <message>
        <source>cut_firmware_upgrade_success</source>
        <translation>Прошивка устройства обновлена. Устройство перезапустится; подключите его снова, чтобы продолжить.</translation>
    </message>
</context>
<context>
    <name>UpgradeFiles</name>
    <message>
        <source>cut_UpdateWithoutChecksum</source>
        <translation>Предложенное обновление отклонено: в нём нет действительной контрольной суммы для проверки файла. Ничего не загружено и не установлено.</translation>
    </message>
</context>
<context>
    <name>UploadCanvasView</name>
    <message>
        <source>cut_showOriginal</source>
        <translation>Показать оригинал</translation>
    </message>
    <message>
        <source>cut_zoomIn</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>cut_zoomOut</source>
        <translation>Уменьшить</translation>
    </message>
</context>
<context>
    <name>UploadLayerPageView</name>
    <message>
        <source>cut_Single</source>
        <translation>Один слой</translation>
    </message>
    <message>
        <source>cut_Multi</source>
        <translation>Несколько слоёв</translation>
    </message>
    <message>
        <source>cut_layer</source>
        <translation>Слои</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>UploadPageView</name>
    <message>
        <source>cut_UploadImage</source>
        <translation>Загрузить изображение</translation>
    </message>
    <message>
        <source>cut_HereAdd</source>
        <translation>выберите файл</translation>
    </message>
    <message>
        <source>cut_DragImgTo</source>
        <translation>Перетащите изображение сюда или </translation>
    </message>
    <message>
        <source>cut_Types</source>
        <translation>Изображения SVG, PNG, JPG, JPEG, BMP, GIF и HEIC</translation>
    </message>
    <message>
        <source>cut_SelectUnsupportedType</source>
        <translation>Этот тип файла не поддерживается, </translation>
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
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>cut_Pre</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_Return</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>cut_upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>cut_ImageMode</source>
        <translation>Выйти из загрузки? Изображение и его правки не сохранятся.</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>cut_UploadImageSuccess</source>
        <translation>Изображение сохранено</translation>
    </message>
    <message>
        <source>cut_UploadImageFailed</source>
        <translation>Не удалось сохранить изображение</translation>
    </message>
    <message>
        <source>cut_UploadSettingsCtx</source>
        <translation>Где хранить загруженные изображения? Это можно изменить позже в настройках.</translation>
    </message>
    <message>
        <source>cut_SaveDevice</source>
        <translation>На этом компьютере</translation>
    </message>
    <message>
        <source>cut_SaveCloud</source>
        <translation>В облачной библиотеке</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>cut_UploadSettings</source>
        <translation>Настройки загрузки</translation>
    </message>
</context>
<context>
    <name>UploadSavePageView</name>
    <message>
        <source>cut_PleaseEnter</source>
        <translation>Введите название</translation>
    </message>
    <message>
        <source>cut_ImageName</source>
        <translation>Название изображения</translation>
    </message>
    <message>
        <source>cut_NameEmpty</source>
        <translation>Сначала введите название</translation>
    </message>
</context>
<context>
    <name>UpperBar</name>
    <message>
        <source>cut_ImportSvg</source>
        <translation>Импорт SVG</translation>
    </message>
    <message>
        <source>cut_PhraseUpload</source>
        <translation>Загрузить фразу</translation>
    </message>
    <message>
        <source>cut_ProjectUpload</source>
        <translation>Загрузить проект</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Изготовить</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Без названия*</translation>
    </message>
</context>
<context>
    <name>View_MainWindow</name>
    <message>
        <source>cut_begindesign</source>
        <translation>Начните дизайн с этих инструментов</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Открыть файл...</translation>
    </message>
    <message>
        <source>cut_RenameLayer</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>cut_EditText</source>
        <translation>Изменить текст</translation>
    </message>
    <message>
        <source>cut_Combo</source>
        <translation>Сгруппировать</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Разгруппировать</translation>
    </message>
    <message>
        <source>cut_Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>cut_Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>cut_Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>cut_CopyAndPaste</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>cut_MoveToFront</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>cut_MoveUp</source>
        <translation>Переместить вперёд</translation>
    </message>
    <message>
        <source>cut_MoveDown</source>
        <translation>Переместить назад</translation>
    </message>
    <message>
        <source>cut_SendToBack</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>cut_slice</source>
        <translation>Разрезать</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Слить</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Прикрепить</translation>
    </message>
    <message>
        <source>cut_unAttach</source>
        <translation>Открепить</translation>
    </message>
    <message>
        <source>cut_flatten</source>
        <translation>Свести</translation>
    </message>
    <message>
        <source>cut_unFlatten</source>
        <translation>Отменить сведение</translation>
    </message>
    <message>
        <source>cut_weld</source>
        <translation>Сварить</translation>
    </message>
    <message>
        <source>cut_unify</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Вычесть</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Пересечь</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Разность</translation>
    </message>
    <message>
        <source>cut_weld_explain</source>
        <translation>Соединяет выбранные фигуры в один контур; перекрывающиеся линии реза удаляются.</translation>
    </message>
    <message>
        <source>cut_unify_explain</source>
        <translation>Делает из выбранных фигур одну фигуру, сохраняющую все контуры.</translation>
    </message>
    <message>
        <source>cut_subtract_explain</source>
        <translation>Вырезает верхние фигуры из нижней фигуры.</translation>
    </message>
    <message>
        <source>cut_intersect_explain</source>
        <translation>Оставляет только область, где пересекаются все выбранные фигуры.</translation>
    </message>
    <message>
        <source>cut_differenceSet_explain</source>
        <translation>Удаляет области пересечения выбранных фигур и оставляет остальное.</translation>
    </message>
    <message>
        <source>cut_UndoDifferrnce</source>
        <translation>Отменить разность</translation>
    </message>
    <message>
        <source>cut_UndoMerge</source>
        <translation>Отменить слияние</translation>
    </message>
    <message>
        <source>cut_mergeLayers</source>
        <translation>Слить слои</translation>
    </message>
    <message>
        <source>cut_AddError</source>
        <translation>Не удалось добавить на холст</translation>
    </message>
    <message>
        <source>cut_UndoUnification</source>
        <translation>Отменить объединение</translation>
    </message>
    <message>
        <source>cut_UndoSub</source>
        <translation>Отменить вычитание</translation>
    </message>
    <message>
        <source>cut_UndoIntersect</source>
        <translation>Отменить пересечение</translation>
    </message>
    <message>
        <source>cut_UndoMultiple</source>
        <translation>Отменить объединение</translation>
    </message>
    <message>
        <source>cut_UnsavedChanges</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>cut_SaveChangesBeforeOpen</source>
        <translation>В дизайне есть несохранённые изменения. Сохранить их, прежде чем файл заменит дизайн?</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>cut_DontSave</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_NetworkError</source>
        <translation>Ошибка сети. Проверьте подключение и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>cut_RenameSuccess</source>
        <translation>Переименовано</translation>
    </message>
</context>
<context>
    <name>View_Menu_Frame</name>
    <message>
        <source>cut_New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>cut_Project</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>cut_Shape</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>cut_Image</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>cut_Phrase</source>
        <translation>Фразы</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>cut_Upload</source>
        <translation>Загрузить</translation>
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
        <translation>Меньше расстояние</translation>
    </message>
    <message>
        <source>cut_OffsetLarger</source>
        <translation>Больше расстояние</translation>
    </message>
    <message>
        <source>cut_OffsetNeedsDistance</source>
        <translation>Выберите расстояние, отличное от 0, чтобы создать смещение</translation>
    </message>
    <message>
        <source>cut_distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>cut_Corner</source>
        <translation>Углы</translation>
    </message>
    <message>
        <source>cut_Welding</source>
        <translation>Сварить контуры</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>дюйм.</translation>
    </message>
</context>
<context>
    <name>update</name>
    <message>
        <source>cut_UpdateSavedAt</source>
        <translation>Новая версия загружена и проверена. Установите её отсюда:</translation>
    </message>
</context>
<context>
    <name>SubBridge</name>
    <message>
        <source>cut_NetworkError</source>
        <translation>Ошибка сети. Проверьте подключение и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>cut_ServerReplyUnreadable</source>
        <translation>Не удалось прочитать ответ сервера. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>cut_ProviderSignInNotSet</source>
        <translation>Вход через этого поставщика аккаунтов не настроен</translation>
    </message>
    <message>
        <source>cut_AgreementNotAvailable</source>
        <translation>Страницы соглашений в этой версии пока недоступны</translation>
    </message>
    <message>
        <source>cut_NoAccountService</source>
        <translation>Сервис учётных записей не настроен. Ferrow работает на этом компьютере и без учётной записи.</translation>
    </message>
    <message>
        <source>cut_AccountServiceNotSecure</source>
        <translation>Адрес сервиса учётных записей небезопасен (не https), поэтому ничего не было отправлено.</translation>
    </message>
    <message>
        <source>cut_ServiceReplyUnclear</source>
        <translation>Не удалось прочитать ответ сервиса учётных записей. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>cut_ServiceRefused</source>
        <translation>Сервис учётных записей отклонил запрос (код %1).</translation>
    </message>
    <message>
        <source>cut_PasswordResetDone</source>
        <translation>Пароль сброшен. Войдите с новым паролем.</translation>
    </message>
</context>
<context>
    <name>klSubWinManager</name>
    <message>
        <source>cut_CalibrationNotAvailable</source>
        <translation>Калибровка давления ножа в этой версии пока недоступна</translation>
    </message>
    <message>
        <source>cut_SignInNotAvailable</source>
        <translation>Вход в этой версии пока недоступен</translation>
    </message>
    <message>
        <source>cut_CaptchaNotLoaded</source>
        <translation>Не удалось загрузить проверку безопасности, поэтому код не был отправлен. Проверьте подключение и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <source>最近使用</source>
        <translation>Недавно использованные</translation>
    </message>
    <message>
        <source>推荐色</source>
        <translation>Рекомендуемые</translation>
    </message>
</context>
<context>
    <name>FontPickerPopup</name>
    <message>
        <source>加载中…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Не удалось загрузить</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Повторить</translation>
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
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Image loaded</source>
        <translation>Изображение загружено</translation>
    </message>
    <message>
        <source>No image loaded</source>
        <translation>Изображение не загружено</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>Contain</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Заполнить</translation>
    </message>
    <message>
        <source>SVG Shape</source>
        <translation>SVG-фигура</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Толщина рамки</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>SVG shape</source>
        <translation>SVG-фигура</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Choosing a picture is not available in this version.</source>
        <translation>Выбор изображения в этой версии недоступен.</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Цвет заливки</translation>
    </message>
    <message>
        <source>Select fill color</source>
        <translation>Выберите цвет заливки</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Цвет рамки</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Радиус углов</translation>
    </message>
    <message>
        <source>Shape type</source>
        <translation>Тип фигуры</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Rounded Rect</source>
        <translation>Скруглённый прямоугольник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Треугольник</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Радиус углов</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Цвет заливки</translation>
    </message>
    <message>
        <source>Select SVG fill color</source>
        <translation>Выберите цвет заливки SVG</translation>
    </message>
    <message>
        <source>Image Fill</source>
        <translation>Заливка изображением</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Use Image Fill</source>
        <translation>Использовать заливку изображением</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Цвет рамки</translation>
    </message>
    <message>
        <source>Select SVG border color</source>
        <translation>Выберите цвет рамки SVG</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Толщина рамки</translation>
    </message>
    <message>
        <source>Dashed Border</source>
        <translation>Пунктирная рамка</translation>
    </message>
</context>
<context>
    <name>SettingsCard</name>
    <message>
        <source>背景</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>暂不支持选择图片</source>
        <translation>Выбор изображения пока недоступен</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>出血线</source>
        <translation>Линии выпуска за обрез</translation>
    </message>
    <message>
        <source>Select paper color</source>
        <translation>Выберите цвет бумаги</translation>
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
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>字间距</source>
        <translation>Межбуквенный интервал</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Межстрочный интервал</translation>
    </message>
    <message>
        <source>特效</source>
        <translation>Эффекты</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Обводка</translation>
    </message>
    <message>
        <source>背景大小</source>
        <translation>Толщина обводки</translation>
    </message>
</context>
<context>
    <name>CaliBridge</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Отключить устройство</translation>
    </message>
    <message>
        <source>cut_Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>cut_MatLengthError</source>
        <translation>Загруженный коврик не подходит. Загрузите коврик с областью резки %1.</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Ошибка материала</translation>
    </message>
    <message>
        <source>cut_Prompt</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Подключить снова</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>Ошибка двигателя оси X</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>Устройство неисправно и не может нормально работать. Обратитесь в службу поддержки. (Ошибка: нож вышел за положительный предел оси X.)</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Ошибка двигателя оси Y</translation>
    </message>
    <message>
        <source>cut_calibration_disconnect</source>
        <translation>Во время калибровки устройство отключилось. Подключите его снова, чтобы продолжить.</translation>
    </message>
    <message>
        <source>cut_calibration_exit_prompt</source>
        <translation>Калибровка не завершена. Всё равно выйти?</translation>
    </message>
    <message>
        <source>cut_centerError</source>
        <translation>Датчик не обнаружил коврик в центре. Проверьте коврик и загрузите его снова.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>cut_continueAlign</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>cut_continue_calibration</source>
        <translation>Продолжить калибровку</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Обнаружена ошибка резки</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>дюйм.</translation>
    </message>
    <message>
        <source>cut_incompatible_calibration</source>
        <translation>%1 не поддерживает эту калибровку. Подключите поддерживаемое устройство.</translation>
    </message>
    <message>
        <source>cut_incompatible_calibration_title</source>
        <translation>Устройство не поддерживается</translation>
    </message>
    <message>
        <source>cut_leftRightError</source>
        <translation>Коврик лежит неровно между левой и правой направляющими. Загрузите его снова.</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>Длина режущего коврика не подходит</translation>
    </message>
    <message>
        <source>cut_skipAlign_content</source>
        <translation>Без рамки выравнивания устройство может не найти отпечаток. Пропустить её?</translation>
    </message>
    <message>
        <source>cut_skipAlign_title</source>
        <translation>Пропустить рамку выравнивания?</translation>
    </message>
    <message>
        <source>cut_calibrationPressureOutOfRange</source>
        <translation>Давление калибровки %1 выходит за пределы того, что принимает машина (от 0 до %2), поэтому машине ничего не было отправлено. Проверьте настройки давления материала.</translation>
    </message>
</context>
<context>
    <name>Calication</name>
    <message>
        <source>cut_ConsumableOnly</source>
        <translation>Только для %1</translation>
    </message>
</context>
<context>
    <name>ToastWidget</name>
    <message>
        <source>cut_Check</source>
        <translation>Посмотреть</translation>
    </message>
</context>
<context>
    <name>UploadWarningWidget</name>
    <message>
        <source>cut_I_know</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>CanvasPaper</name>
    <message>
        <source>Nothing was pasted: a label text holds at most %1 characters.</source>
        <translation>Ничего не вставлено: текст этикетки может содержать не более %1 символов.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the copied elements are damaged or too large.</source>
        <translation>Ничего не вставлено: скопированные элементы повреждены или слишком велики.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the label would hold more text than the editor can lay out at once.</source>
        <translation>Ничего не вставлено: на этикетке было бы больше текста, чем редактор может разметить за раз.</translation>
    </message>
    <message>
        <source>The label was not opened: its texts are more than the editor can lay out at once.</source>
        <translation>Этикетка не открыта: её тексты больше, чем редактор может разметить за раз.</translation>
    </message>
    <message>
        <source>Some pictures were left out: the pictures of one label hold at most %1 megapixels together.</source>
        <translation>Некоторые изображения пропущены: изображения одной этикетки вместе занимают не более %1 мегапикселей.</translation>
    </message>
    <message>
        <source>Some pictures were left out: one picture holds at most %1 megapixels.</source>
        <translation>Некоторые изображения пропущены: одно изображение занимает не более %1 мегапикселей.</translation>
    </message>
    <message>
        <source>Some pictures were left out: one picture holds at most %1 megapixels, and the pictures of one label at most %2 megapixels together.</source>
        <translation>Некоторые изображения пропущены: одно изображение занимает не более %1 мегапикселей, а изображения одной этикетки вместе — не более %2 мегапикселей.</translation>
    </message>
    <message>
        <source>The label was not opened: it holds more elements than the editor can show at once.</source>
        <translation>Этикетка не открыта: на ней больше элементов, чем редактор может показать за раз.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the label would hold more elements than the editor can show at once.</source>
        <translation>Ничего не вставлено: на этикетке было бы больше элементов, чем редактор может показать за раз.</translation>
    </message>
</context>
<context>
    <name>KLLoginMgr</name>
    <message>
        <source>cut_SavedSignInKeyDamaged</source>
        <translation>Не удалось открыть сохранённый вход: файл ключа на этом компьютере был повреждён и отложен. Войдите снова.</translation>
    </message>
    <message>
        <source>cut_SavedSignInUnreadable</source>
        <translation>Не удалось открыть сохранённый вход на этом компьютере. Войдите снова.</translation>
    </message>
    <message>
        <source>cut_SavedSignInRefused</source>
        <translation>Сохранённый вход не принят. Войдите снова.</translation>
    </message>
    <message>
        <source>cut_SignInNotKept</source>
        <translation>Вы вошли, но вход не удалось сохранить на этом компьютере: при следующем запуске нужно будет войти снова.</translation>
    </message>
    <message>
        <source>cut_AccountServiceNoAnswer</source>
        <translation>сервис учётных записей не ответил</translation>
    </message>
    <message>
        <source>cut_SavedSignInRetrying</source>
        <translation>Сохранённый вход пока не удалось использовать (%1). Повторная попытка через %2 с.</translation>
    </message>
    <message>
        <source>cut_SavedSignInNotAnswered</source>
        <translation>Сохранённый вход не удалось использовать (%1). Войдите сейчас, или попытка повторится при следующем запуске.</translation>
    </message>
</context>
<context>
    <name>View_PenBrushWidget</name>
    <message>
        <source>cut_NoPenList</source>
        <translation>Ручек нет в списке: список ручек приходит из онлайн-сервиса</translation>
    </message>
</context>
<context>
    <name>KLPdfWidget</name>
    <message>
        <source>cut_NoManualAvailable</source>
        <translation>Для этой машины в этой версии нет руководства.</translation>
    </message>
</context>
</TS>
