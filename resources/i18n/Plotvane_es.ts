<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AIChatController</name>
    <message>
        <source>cut_Send_failed</source>
        <translation>Error al enviar. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Cortar el contorno</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Dibujo con bolígrafo</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Imprimir y cortar</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Bolígrafo</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Imprimir y cortar</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>cut_Send_failed2</source>
        <translation>El servicio no pudo crear las imágenes. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>cut_styleMismatch</source>
        <translation>El estilo no coincide</translation>
    </message>
    <message>
        <source>cut_OutputQuality</source>
        <translation>Mala calidad de imagen</translation>
    </message>
    <message>
        <source>cut_AiServiceNotSetUp</source>
        <translation>El servicio de IA no está configurado en este ordenador, así que no se pueden crear imágenes.</translation>
    </message>
</context>
<context>
    <name>AIChatSendFail</name>
    <message>
        <source>Send failed</source>
        <translation>Error al enviar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>AlignSetting</name>
    <message>
        <source>cut_setAlignFrame</source>
        <translation>Marco de alineación</translation>
    </message>
    <message>
        <source>cut_setAlignFrameDesc</source>
        <translation>Un marco impreso ayuda a la máquina a encontrar la impresión</translation>
    </message>
    <message>
        <source>cut_skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>cut_createAlignFrame</source>
        <translation>Crear marco</translation>
    </message>
</context>
<context>
    <name>ChoseConverPageView</name>
    <message>
        <source>cut_convert</source>
        <translation>¿Cómo se debe convertir la imagen?</translation>
    </message>
</context>
<context>
    <name>ConverItem</name>
    <message>
        <source>cut_SingleMulti</source>
        <translation>Una o varias capas</translation>
    </message>
    <message>
        <source>cut_Separate</source>
        <translation>Separar la imagen en capas de color para cortar</translation>
    </message>
    <message>
        <source>cut_Flat_image</source>
        <translation>Imagen plana</translation>
    </message>
    <message>
        <source>cut_full_color</source>
        <translation>Conservar la imagen a todo color para imprimir y cortar</translation>
    </message>
</context>
<context>
    <name>BuiltInMaterials</name>
    <message>
        <source>cut_Card</source>
        <translation>Cartón</translation>
    </message>
    <message>
        <source>cut_CardStock</source>
        <translation>Cartulina</translation>
    </message>
    <message>
        <source>cut_CopyPaper</source>
        <translation>Papel de impresora</translation>
    </message>
    <message>
        <source>cut_Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>cut_Vinyl</source>
        <translation>Vinilo</translation>
    </message>
</context>
<context>
    <name>CPhraseSaveWidget</name>
    <message>
        <source>cut_UploadPhrase</source>
        <translation>Subir frase</translation>
    </message>
    <message>
        <source>cut_PleaseInputPhraseName</source>
        <translation>Introduce un nombre para la frase</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>CProjectUploadWidget</name>
    <message>
        <source>cut_UploadProject</source>
        <translation>Subir proyecto</translation>
    </message>
    <message>
        <source>cut_PleaseInputProjectName</source>
        <translation>Introduce un nombre de proyecto</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>CSVGDocument</name>
    <message>
        <source>cut_group</source>
        <translation>Agrupación</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_offset2</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>cut_canvas_slice_result_null</source>
        <translation>Las formas no se superponen, así que no hay nada que dividir.</translation>
    </message>
    <message>
        <source>cut_sliceResult</source>
        <translation>Resultado de la división</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Adjuntar</translation>
    </message>
</context>
<context>
    <name>CSVGParse</name>
    <message>
        <source>cut_warp</source>
        <translation>Deformar</translation>
    </message>
    <message>
        <source>cut_Unify</source>
        <translation>Unificar</translation>
    </message>
    <message>
        <source>cut_weldResult</source>
        <translation>Resultado de la soldadura</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Intersecar</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>cut_group_noresult</source>
        <translation>No hay resultados de combinación. Prueba a mover una o más capas.</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>cut_ProjectPartlyBuilt</source>
        <translation>%1 elementos no se pudieron colocar en el lienzo: sus valores están fuera de rango.</translation>
    </message>
</context>
<context>
    <name>CToastWidget</name>
    <message>
        <source>cut_Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CanvasImage</name>
    <message>
        <source>No Image</source>
        <translation>Sin imagen</translation>
    </message>
</context>
<context>
    <name>CanvasText</name>
    <message>
        <source>双击输入</source>
        <translation>Haz doble clic para escribir</translation>
    </message>
    <message>
        <source>A label text holds at most %1 characters.</source>
        <translation>Un texto de etiqueta admite como máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>CanvasTextArea</name>
    <message>
        <source>双击输入</source>
        <translation>Haz doble clic para escribir</translation>
    </message>
</context>
<context>
    <name>CanvasToolBar</name>
    <message>
        <source>cut_Operate</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>cut_Layout</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>cut_fontSize</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>cut_Position</source>
        <translation>Posición</translation>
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
        <translation>pulgada</translation>
    </message>
    <message>
        <source>Insert Direction</source>
        <translation>Dirección de inserción</translation>
    </message>
    <message>
        <source>缩小画板（%1 滚轮）</source>
        <translation>Alejar (%1 + rueda)</translation>
    </message>
    <message>
        <source>放大画板（%1 滚轮）</source>
        <translation>Acercar (%1 + rueda)</translation>
    </message>
    <message>
        <source>适应屏幕</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>cut_out</source>
        <translation>Recortar silueta</translation>
    </message>
    <message>
        <source>cut_tailor</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>cut_Auto</source>
        <translation>Recorte automático</translation>
    </message>
    <message>
        <source>cut_Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>cut_EditPick</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>cut_Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>cut_Freestyle</source>
        <translation>Libre</translation>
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
        <translation>Quita el fondo automáticamente en un solo paso</translation>
    </message>
    <message>
        <source>cut_area_remove</source>
        <translation>Haz clic en una zona para quitarla</translation>
    </message>
    <message>
        <source>cut_area_delete</source>
        <translation>Pinta sobre las partes que quieras borrar</translation>
    </message>
    <message>
        <source>cut_area_restore</source>
        <translation>Pinta sobre las partes que quieras recuperar</translation>
    </message>
    <message>
        <source>cut_Erasersize</source>
        <translation>Tamaño del pincel</translation>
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
        <translation>Opacidad</translation>
    </message>
</context>
<context>
    <name>ColorWorkbench</name>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Color del material</translation>
    </message>
</context>
<context>
    <name>ConnectPrinterTipsView</name>
    <message>
        <source>cut_howtoconnect_title</source>
        <translation>Cómo conectar una impresora</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide1</source>
        <translation>Asegúrate de que la impresora está encendida y configurada en este ordenador.</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide2</source>
        <translation>Conecta la impresora y este ordenador a la misma red wifi.</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide3</source>
        <translation>O conecta la impresora a este ordenador con un cable USB.</translation>
    </message>
</context>
<context>
    <name>DeviceConnectionView</name>
    <message>
        <source>cut_HelpCentreNotAvailable</source>
        <translation>El centro de ayuda aún no está disponible en esta versión</translation>
    </message>
    <message>
        <source>cut_NeedHelp</source>
        <translation>¿Necesitas ayuda? </translation>
    </message>
    <message>
        <source>cut_ContactUS</source>
        <translation>Contacta con nosotros</translation>
    </message>
    <message>
        <source>cut_noDeviceConnect</source>
        <translation>¿No encuentras la máquina?</translation>
    </message>
    <message>
        <source>cut_Research</source>
        <translation>Buscar de nuevo</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>cut_CurrentMachineDetails</source>
        <translation>Máquina actual</translation>
    </message>
    <message>
        <source>cut_CurrentMachineName</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>cut_CurrentMachineMac</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>cut_btFwVersion</source>
        <translation>Módulo Bluetooth</translation>
    </message>
    <message>
        <source>cut_CurrentMachineFirmwareVer</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>cut_CurrentMachineSN</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>cut_DisconnectMachine</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>cut_NoConnectedMachine</source>
        <translation>No hay ninguna máquina conectada</translation>
    </message>
    <message>
        <source>cut_SearchDevice</source>
        <translation>Buscar máquinas</translation>
    </message>
    <message>
        <source>cut_ConnectByUSBOrBth</source>
        <translation>Conectar por USB o Bluetooth</translation>
    </message>
    <message>
        <source>cut_SearchingDevice</source>
        <translation>Buscando máquinas</translation>
    </message>
    <message>
        <source>cut_SearchFailed</source>
        <translation>No se ha encontrado ninguna máquina</translation>
    </message>
    <message>
        <source>cut_MakeSurePowerOn</source>
        <translation>Asegúrate de que la máquina está encendida</translation>
    </message>
    <message>
        <source>cut_USBConnect</source>
        <translation>Conexión USB</translation>
    </message>
    <message>
        <source>cut_MakeSureConnectLine</source>
        <translation>Asegúrate de que el cable USB está enchufado en ambos extremos</translation>
    </message>
    <message>
        <source>cut_BluetoothConnect</source>
        <translation>Conexión Bluetooth</translation>
    </message>
    <message>
        <source>cut_MakeSureTurnOnBth</source>
        <translation>Asegúrate de que el Bluetooth está activado en la máquina y en este ordenador</translation>
    </message>
    <message>
        <source>cut_MakeSureVeryClose</source>
        <translation>Mantén la máquina cerca de este ordenador</translation>
    </message>
    <message>
        <source>cut_DeviceMatch</source>
        <translation>Asegúrate de que la máquina es compatible con este programa y de que el sistema permite el acceso Bluetooth</translation>
    </message>
    <message>
        <source>cut_NotWorkAbove</source>
        <translation>¿Nada de lo anterior ha funcionado?</translation>
    </message>
    <message>
        <source>cut_ConnectFailed</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>cut_FoundDevices</source>
        <translation>Máquinas encontradas</translation>
    </message>
    <message>
        <source>cut_BluetoothNotOpen</source>
        <translation>El Bluetooth está desactivado</translation>
    </message>
    <message>
        <source>cut_TurnOnBluetooth</source>
        <translation>Activa el Bluetooth en este ordenador y vuelve a buscar</translation>
    </message>
    <message>
        <source>DeviceConnectionView</source>
        <translation>Conectar una máquina</translation>
    </message>
    <message>
        <source>cut_MachineNotAnswering</source>
        <translation>La máquina no respondió como una máquina T6, T7 o T8. Asegúrese de que sea una de ellas y esté encendida, o elija otra máquina: Buscar de nuevo muestra las máquinas encontradas.</translation>
    </message>
</context>
<context>
    <name>DeviceStatusTipsView</name>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Desconectar la máquina</translation>
    </message>
    <message>
        <source>cut_machine_disconnection_confirm</source>
        <translation>Si desconectas la máquina, se detendrá el trabajo actual. ¿Desconectarla?</translation>
    </message>
    <message>
        <source>cut_ConfirmDisconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>cut_ContinueToMake</source>
        <translation>Seguir realizando</translation>
    </message>
    <message>
        <source>cut_connect_device</source>
        <translation>La máquina se ha desconectado. Vuelve a conectarla para continuar.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Volver a conectar</translation>
    </message>
    <message>
        <source>cut_machine_incompatible</source>
        <translation>La máquina no coincide</translation>
    </message>
    <message>
        <source>cut_newmachine_incompatible</source>
        <translation>La %1 que se acaba de conectar no coincide con el material elegido para la %2. Vuelve a conectar la %2, o continúa con la %1 y elige el material de nuevo.</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>cut_Prompt</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>cut_ChangeDeviceMake</source>
        <translation>Si conectas otra máquina, se detendrá el trabajo actual. ¿Cambiar de máquina?</translation>
    </message>
    <message>
        <source>cut_ConfirmChange</source>
        <translation>Cambiar de máquina</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>cut_newmachine_incompatible2</source>
        <translation>La %1 que se acaba de conectar no coincide con el diseño preparado para la %2. Vuelve a conectar la %2, o continúa con la %1 y prepara el diseño de nuevo.</translation>
    </message>
    <message>
        <source>cut_not_reconnect</source>
        <translation>Continuar con esta máquina</translation>
    </message>
    <message>
        <source>cut_exittutorial</source>
        <translation>Salir del tutorial</translation>
    </message>
</context>
<context>
    <name>Dll_Dialog</name>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>EditorTabPage</name>
    <message>
        <source>模板</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>AI功能</source>
        <translation>Herramientas de IA</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>我的项目</source>
        <translation>Mis proyectos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Realizar</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation>%1 no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>EditorView</name>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Abrir archivo...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>Imágenes (*.png *.jpg *.bmp);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>新文件</source>
        <translation>Archivo nuevo</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>new file</source>
        <translation>Archivo nuevo</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeView</name>
    <message>
        <source>cut_Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>cut_FoundFirmwareForce</source>
        <translation>Hay una actualización obligatoria del firmware para tu máquina. Actualiza ahora para seguir usándola.</translation>
    </message>
    <message>
        <source>cut_FoundFirmwareOptional</source>
        <translation>Hay un firmware nuevo para tu máquina. Mantén la máquina conectada y encendida durante la actualización.</translation>
    </message>
    <message>
        <source>cut_LatestVersion</source>
        <translation>Última versión</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Actualizar más tarde</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Actualizar ahora</translation>
    </message>
</context>
<context>
    <name>FontFileService</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Error de red. Comprueba la configuración de red.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Error al cargar. Inténtalo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>FontMaterialApi</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Error de red. Comprueba la configuración de red.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Error al cargar. Inténtalo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>FoundPrinterView</name>
    <message>
        <source>cut_NotFoundPrinterTitle</source>
        <translation>No se ha encontrado ninguna impresora</translation>
    </message>
    <message>
        <source>cut_NotFoundPrinterDesc</source>
        <translation>Comprueba que la impresora está encendida y conectada y vuelve a buscar.</translation>
    </message>
    <message>
        <source>cut_searchAgain</source>
        <translation>Buscar de nuevo</translation>
    </message>
    <message>
        <source>cut_connectprinter_searching</source>
        <translation>Buscando impresoras...</translation>
    </message>
</context>
<context>
    <name>ImageDetailItem</name>
    <message>
        <source>cut_AddToCanvas</source>
        <translation>Añadir al lienzo</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ImageDetailWidget</name>
    <message>
        <source>cut_DeleteImage</source>
        <translation>Eliminar imagen</translation>
    </message>
    <message>
        <source>cut_AddCanvas</source>
        <translation>Añadir al lienzo</translation>
    </message>
    <message>
        <source>cut_CopyId</source>
        <translation>%1 copiado</translation>
    </message>
</context>
<context>
    <name>ImageEditPageView</name>
    <message>
        <source>cut_ReplaceImage</source>
        <translation>Sustituir imagen</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>cut_ReplaceModifiedImage</source>
        <translation>Al sustituir la imagen se pierden tus cambios. ¿Sustituirla?</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>cut_EffectGenerating</source>
        <translation>Quitando el fondo…</translation>
    </message>
</context>
<context>
    <name>ImageFilterPageView</name>
    <message>
        <source>Sign in to see the pictures you keep in the cloud library.</source>
        <translation>Inicia sesión para ver las imágenes de tu biblioteca en la nube.</translation>
    </message>
    <message>
        <source>No cloud service is set up, so the cloud library cannot be listed.</source>
        <translation>No hay ningún servicio en la nube configurado, así que no se puede mostrar la biblioteca en la nube.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: %1</source>
        <translation>No se pudo mostrar la biblioteca en la nube: %1</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server&apos;s answer could not be read.</source>
        <translation>No se pudo mostrar la biblioteca en la nube: no se pudo leer la respuesta del servidor.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server refused.</source>
        <translation>No se pudo mostrar la biblioteca en la nube: el servidor rechazó la solicitud.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server refused (%1).</source>
        <translation>No se pudo mostrar la biblioteca en la nube: el servidor rechazó la solicitud (%1).</translation>
    </message>
    <message>
        <source>cut_Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>cut_UploadedImages</source>
        <translation>Imágenes subidas</translation>
    </message>
    <message>
        <source>cut_DataEmpty</source>
        <translation>Aún no hay nada aquí</translation>
    </message>
    <message>
        <source>cut_AddError</source>
        <translation>No se pudo añadir la imagen al lienzo</translation>
    </message>
    <message>
        <source>cut_AddToCanvasSuccess</source>
        <translation>Añadida al lienzo</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>cut_DeleteUploadedTip</source>
        <translation>¿Eliminar esta imagen de la biblioteca?</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>cut_DeleteFailed</source>
        <translation>No se pudo eliminar la imagen</translation>
    </message>
    <message>
        <source>cut_filei_ssues</source>
        <translation>No se pudo leer el archivo. Compruébalo e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>cut_Cloud</source>
        <translation>Nube</translation>
    </message>
    <message>
        <source>cut_DeleSuccess</source>
        <translation>Eliminada</translation>
    </message>
    <message>
        <source>cut_NetworkError</source>
        <translation>Error de red, inténtalo de nuevo</translation>
    </message>
    <message>
        <source>cut_Upload_failed</source>
        <translation>Error al subir</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ImageProcess</name>
    <message>
        <source>The picture file is damaged: part of the picture is missing.</source>
        <translation>El archivo de imagen está dañado: falta parte de la imagen.</translation>
    </message>
    <message>
        <source>The automatic cut-out service is not set up.</source>
        <translation>El servicio de recorte automático no está configurado.</translation>
    </message>
    <message>
        <source>cut_LoadingImgFailed</source>
        <translation>No se pudo cargar la imagen</translation>
    </message>
    <message>
        <source>cut_NetworkAbnormality</source>
        <translation>Error de red, comprueba tu conexión</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Error de conversión</translation>
    </message>
</context>
<context>
    <name>ItemWarnFrame</name>
    <message>
        <source>cut_ChangePage</source>
        <translation>Cambiar ajustes</translation>
    </message>
    <message>
        <source>cut_AutoAdjust</source>
        <translation>Ajustar automáticamente</translation>
    </message>
</context>
<context>
    <name>KLCalibraWarningWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>KLCanvasMgr</name>
    <message>
        <source>cut_ShapesWithoutCutType</source>
        <translation>formas sin tipo de corte</translation>
    </message>
    <message>
        <source>cut_NothingToContinue</source>
        <translation>Todavía no hay ningún diseño para continuar.</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Sin título*</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>语言更新中...</source>
        <translation>Actualizando el idioma...</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>cut_NotDeal</source>
        <translation>No se puede procesar</translation>
    </message>
    <message>
        <source>cut_ErrOperType</source>
        <translation>Este tapete no puede realizar: %1</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Imprimir y cortar</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Corte ondulado</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforado</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Bajorrelieve</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Grabado</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Transferencia de foil</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Hendido</translation>
    </message>
    <message>
        <source>cut_print_mat_size</source>
        <translation>El papel impreso no cabe en este tapete</translation>
    </message>
    <message>
        <source>cut_LengthExceeds</source>
        <translation>El diseño es demasiado largo para este tapete</translation>
    </message>
    <message>
        <source>cut_WidthExceeds</source>
        <translation>El diseño es demasiado ancho para este tapete</translation>
    </message>
    <message>
        <source>cut_checkProject</source>
        <translation>Todos los elementos están ocultos o son líneas guía. Muestra un elemento para realizarlo.</translation>
    </message>
    <message>
        <source>cut_SizeLarge</source>
        <translation>El diseño es más grande que el tapete</translation>
    </message>
    <message>
        <source>cut_AdjustMaterial</source>
        <translation>Ajusta el diseño a la zona útil del tapete: </translation>
    </message>
    <message>
        <source>cut_UnSupTypeTitle</source>
        <translation>Operaciones que esta máquina no puede realizar</translation>
    </message>
    <message>
        <source>cut_UnSupTypeTips</source>
        <translation>Esta máquina no puede realizar algunas operaciones del diseño. ¿Continuar con cortes básicos en su lugar?</translation>
    </message>
    <message>
        <source>cut_ContinueToMake</source>
        <translation>Continuar con la realización</translation>
    </message>
    <message>
        <source>cut_UpgradeReconnect</source>
        <translation>Actualizar o volver a conectar</translation>
    </message>
    <message>
        <source>上传短语失败，请重试</source>
        <translation>Error al subir la frase, inténtalo de nuevo</translation>
    </message>
    <message>
        <source>cut_ProjectSaveFailed</source>
        <translation>No se pudo guardar el proyecto</translation>
    </message>
    <message>
        <source>项目上传失败，请重试</source>
        <translation>Error al subir el proyecto, inténtalo de nuevo</translation>
    </message>
    <message>
        <source>cut_NetworkAbnormality</source>
        <translation>Error de red, comprueba tu conexión e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>短语上传成功</source>
        <translation>Frase subida</translation>
    </message>
    <message>
        <source>项目上传成功</source>
        <translation>Proyecto subido</translation>
    </message>
    <message>
        <source>短语上传失败，请重试</source>
        <translation>Error al subir la frase, inténtalo de nuevo</translation>
    </message>
    <message>
        <source>cut_ProjectSaveToCloud</source>
        <translation>Proyecto guardado en la nube</translation>
    </message>
    <message>
        <source>cut_ProjectSaveToLocal</source>
        <translation>Proyecto guardado en este ordenador</translation>
    </message>
    <message>
        <source>cut_ProjectPartlyRead</source>
        <translation>Una parte de este proyecto está dañada: se abrieron %1 de sus %2 elementos.</translation>
    </message>
    <message>
        <source>cut_ProjectUnreadable</source>
        <translation>No se puede abrir este proyecto: su archivo está dañado.</translation>
    </message>
    <message>
        <source>cut_ProjectUnreadableTitle</source>
        <translation>Proyecto dañado</translation>
    </message>
    <message>
        <source>cut_ProjectOpenPreviousCopy</source>
        <translation>El archivo de este proyecto está dañado y no se puede abrir. ¿Abrir la copia guardada antes?</translation>
    </message>
    <message>
        <source>cut_OpenPreviousCopy</source>
        <translation>Abrir la copia anterior</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_SignInToSaveToCloud</source>
        <translation>Inicia sesión para guardar en la nube, o guarda el diseño en este ordenador.</translation>
    </message>
</context>
<context>
    <name>KLDeviceMgr</name>
    <message>
        <source>cut_DeviceConnected</source>
        <translation>Máquina conectada</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnected</source>
        <translation>Máquina desconectada</translation>
    </message>
    <message>
        <source>cut_confirmmat_click</source>
        <translation>Cuando hayas confirmado el contenido que se va a cortar, haz clic en [Siguiente].</translation>
    </message>
    <message>
        <source>cut_MachineAnswersAs</source>
        <translation>La máquina conectada responde como %1, no como %2, y sigue en uso como %1. Para usar una %2, conecte esa máquina en su lugar.</translation>
    </message>
    <message>
        <source>cut_MachineDidNotAnswer</source>
        <translation>La máquina del cable no respondió como una máquina T6, T7 o T8, así que no está conectada. Para elegir otra máquina, haga clic en Conectar máquina en la barra de título.</translation>
    </message>
</context>
<context>
    <name>KLDeviceSelection</name>
    <message>
        <source>cut_choose_machine</source>
        <translation>Selecciona tu máquina</translation>
    </message>
    <message>
        <source>cut_enter_ferrow</source>
        <translation>Entrar en Ferrow</translation>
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
        <translation>Nombre de la fuente</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <source>cut_Stylize</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>cut_All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>cut_Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>cut_CommConfirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>KLFontWidget</name>
    <message>
        <source>cut_FavouritesNeedSignIn</source>
        <translation>Los favoritos se guardan en tu cuenta: inicia sesión o regístrate y vuelve a marcar la fuente.</translation>
    </message>
    <message>
        <source>cut_Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>cut_CommClose</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>cut_SearchFonts</source>
        <translation>Buscar fuente</translation>
    </message>
    <message>
        <source>cut_CommClear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>cut_CSearch</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>cut_All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>cut_Collect</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>cut_RecentUsed</source>
        <translation>Usados recientemente</translation>
    </message>
    <message>
        <source>cut_Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>cut_More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>cut_DataEmpty</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>cut_LoadingFailed</source>
        <translation>Error al cargar</translation>
    </message>
    <message>
        <source>cut_FontNetworkAbnormality</source>
        <translation>Error de red, por favor </translation>
    </message>
    <message>
        <source>cut_FontLoadingFailed</source>
        <translation>Error al cargar. Por favor </translation>
    </message>
    <message>
        <source>cut_FontNetworkRefresh</source>
        <translation>actualiza</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>cut_FavoritesSuccess</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>cut_RemoveFavoritesSuccess</source>
        <translation>Quitado de favoritos</translation>
    </message>
    <message>
        <source>cut_FavoritesFailed</source>
        <translation>No se pudo añadir a favoritos</translation>
    </message>
    <message>
        <source>cut_RemoveFavoritesFailed</source>
        <translation>No se pudo quitar de favoritos</translation>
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
        <translation>Cargando...</translation>
    </message>
</context>
<context>
    <name>KLMachineCalibration</name>
    <message>
        <source>cut_Calibrating</source>
        <translation>Calibrando...</translation>
    </message>
    <message>
        <source>cut_Calibration_failed</source>
        <translation>Error de calibración</translation>
    </message>
    <message>
        <source>cut_Calibrationsave</source>
        <translation>La calibración de imprimir y cortar ha terminado. Los ajustes se guardan en la máquina.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_CheckMat</source>
        <translation>Detectando...</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>cut_CutAfterPrintCal</source>
        <translation>Calibración de imprimir y cortar</translation>
    </message>
    <message>
        <source>cut_CuttingToolCal</source>
        <translation>Calibración de la cuchilla</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Desconectar la máquina</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>cut_Insert_pen</source>
        <translation>Coloca el bolígrafo en la pinza izquierda.</translation>
    </message>
    <message>
        <source>cut_KnifeBlade</source>
        <translation>Cuchilla</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Error de material</translation>
    </message>
    <message>
        <source>cut_Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>cut_Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>cut_Press</source>
        <translation>Pulsa el botón que parpadea en la máquina para continuar.</translation>
    </message>
    <message>
        <source>cut_PressT7</source>
        <translation>Pulsa [Inicio/Pausa] en la máquina para seguir cortando.</translation>
    </message>
    <message>
        <source>cut_PresscontinueT7</source>
        <translation>Pulsa [Inicio/Pausa] en la máquina para pausar el corte.</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Volver a conectar</translation>
    </message>
    <message>
        <source>cut_Reposition</source>
        <translation>Recolocar la cuchilla</translation>
    </message>
    <message>
        <source>cut_ReturnToProject</source>
        <translation>Volver al proyecto</translation>
    </message>
    <message>
        <source>cut_StartCal</source>
        <translation>Iniciar calibración</translation>
    </message>
    <message>
        <source>cut_StartCal_T7</source>
        <translation>Pulsa el botón [Inicio/Pausa] que parpadea en la máquina.</translation>
    </message>
    <message>
        <source>cut_Stop</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>cut_best_line1</source>
        <translation>Observa las líneas cortadas y elige el número de la línea que mejor se ha cortado.</translation>
    </message>
    <message>
        <source>cut_best_line2</source>
        <translation>Elegir la mejor línea</translation>
    </message>
    <message>
        <source>cut_blade_seterror</source>
        <translation>Herramienta incorrecta en la máquina</translation>
    </message>
    <message>
        <source>cut_blade_seterror_guide</source>
        <translation>La máquina tiene una herramienta distinta de la que necesita esta pasada. Coloca la herramienta «%1» en el portaherramientas como se muestra y vuelve a empezar.</translation>
    </message>
    <message>
        <source>cut_bladeobstacles</source>
        <translation>1. Pulsa [Cargar/Descargar] para sacar el tapete de corte
2. Reinicia la máquina
Si el problema continúa, contacta con el servicio de atención al cliente.</translation>
    </message>
    <message>
        <source>cut_btnclick_start</source>
        <translation>Pulsa el botón [Inicio] que parpadea en la máquina.</translation>
    </message>
    <message>
        <source>cut_calibration</source>
        <translation>Continuar la calibración</translation>
    </message>
    <message>
        <source>cut_calibration_again</source>
        <translation>Calibrar de nuevo</translation>
    </message>
    <message>
        <source>cut_calibration_cropblade_done_guide</source>
        <translation>La calibración de la cuchilla ha terminado. Los ajustes se guardan en la máquina.</translation>
    </message>
    <message>
        <source>cut_calibration_cropblade_enterresult</source>
        <translation>Introducir el resultado de la calibración</translation>
    </message>
    <message>
        <source>cut_calibration_done</source>
        <translation>Calibración completada</translation>
    </message>
    <message>
        <source>cut_calibration_supported</source>
        <translation>La calibración no está disponible para %1. Modelos compatibles: %2</translation>
    </message>
    <message>
        <source>cut_check_calibration_result</source>
        <translation>Revisa las líneas cortadas del cuadrado en la hoja: ¿el corte coincide con el cuadrado impreso?</translation>
    </message>
    <message>
        <source>cut_check_if</source>
        <translation>Comprueba que el bolígrafo está en la pinza izquierda y que la hoja está en la esquina superior izquierda del tapete, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>cut_clamp</source>
        <translation>Coloca la cuchilla de punta fina en la pinza.</translation>
    </message>
    <message>
        <source>cut_click_next</source>
        <translation>Impreso. Elige Siguiente para continuar.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_cutError</source>
        <translation>1. Pulsa [Cargar/Descargar] para sacar el tapete de corte
2. Despeja la salida del material
Si el problema continúa, contacta con el servicio de atención al cliente.</translation>
    </message>
    <message>
        <source>cut_cutError1</source>
        <translation>1. Pulsa el botón [Cargar/Descargar] para descargar el tapete
2. Sustitúyelo por el tapete %1</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Se ha detectado un problema de corte</translation>
    </message>
    <message>
        <source>cut_cutting_aligned</source>
        <translation>Sí, el corte está bien alineado</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>cut_feedslot</source>
        <translation>Introduce el tapete por la ranura de alimentación manual.</translation>
    </message>
    <message>
        <source>cut_guide_title2</source>
        <translation>Antes de calibrar</translation>
    </message>
    <message>
        <source>cut_guide_title3</source>
        <translation>Colocar el tapete de corte</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>cut_machine_disconnected</source>
        <translation>Conecta una máquina para continuar.</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>La longitud del tapete de corte no coincide</translation>
    </message>
    <message>
        <source>cut_mat_intact_dir</source>
        <translation>Comprueba que el tapete está entero y entra en el sentido correcto, y vuelve a cargarlo.</translation>
    </message>
    <message>
        <source>cut_material_error_card</source>
        <translation>La calibración no ha terminado. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>cut_needed</source>
        <translation>No, hay que ajustarlo</translation>
    </message>
    <message>
        <source>cut_not_detected</source>
        <translation>No se encontraron las marcas</translation>
    </message>
    <message>
        <source>cut_not_exit</source>
        <translation>No cierres el programa durante la calibración.</translation>
    </message>
    <message>
        <source>cut_not_supported</source>
        <translation>La calibración no está disponible</translation>
    </message>
    <message>
        <source>cut_place_A4</source>
        <translation>Coloca una hoja A4 en blanco en la esquina superior izquierda del tapete.</translation>
    </message>
    <message>
        <source>cut_press_load</source>
        <translation>Pulsa el botón [Cargar/Descargar].</translation>
    </message>
    <message>
        <source>cut_press_load2</source>
        <translation>La máquina no encontró las marcas de la hoja. Comprueba que la hoja impresa está en la esquina superior izquierda del tapete y vuelve a cargar el tapete.</translation>
    </message>
    <message>
        <source>cut_pressbtn_pause</source>
        <translation>Pulsa el botón de pausa de la máquina para pausar.</translation>
    </message>
    <message>
        <source>cut_printDesc</source>
        <translation>Coloca papel Carta o A4 en la impresora y elige Enviar a la impresora.</translation>
    </message>
    <message>
        <source>cut_print_calibration</source>
        <translation>Imprimir la hoja de calibración</translation>
    </message>
    <message>
        <source>cut_print_send</source>
        <translation>Elige Enviar a la impresora para imprimir la hoja de calibración.</translation>
    </message>
    <message>
        <source>cut_printed_calibration</source>
        <translation>He impreso la hoja</translation>
    </message>
    <message>
        <source>cut_radius_out_of_range</source>
        <translation>El desplazamiento de la cuchilla corregido supera lo que acepta la máquina. La máquina mantiene su valor actual; vuelve a calibrar.</translation>
    </message>
    <message>
        <source>cut_right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>cut_selectBestLetter</source>
        <translation>Elegir la letra de la mejor línea</translation>
    </message>
    <message>
        <source>cut_send</source>
        <translation>Enviar a la impresora</translation>
    </message>
    <message>
        <source>cut_setblader1</source>
        <translation>Coloca la cuchilla de corte en la pinza derecha.</translation>
    </message>
    <message>
        <source>cut_setblader2</source>
        <translation>Coloca la hoja de calibración A4 impresa en la esquina superior izquierda del tapete.</translation>
    </message>
    <message>
        <source>cut_top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>cut_unrecognized</source>
        <translation>Comprueba si hay una cuchilla en la pinza derecha.
Si la hay, puedes pulsar el botón [Inicio] que parpadea para seguir cortando, ya que no reconocer la cuchilla no afecta al corte.</translation>
    </message>
    <message>
        <source>cut_unrecognized_title</source>
        <translation>Cuchilla no reconocida</translation>
    </message>
    <message>
        <source>cut_upperleft_calibration_table</source>
        <translation>Coloca la hoja de calibración impresa en la esquina superior izquierda del tapete.</translation>
    </message>
    <message>
        <source>cut_markScanUnusable</source>
        <translation>La máquina no pudo leer las marcas de la hoja impresa, así que no se cortó nada. Comprueba que la hoja esté plana sobre la base y que sus marcas estén descubiertas, y vuelve a empezar.</translation>
    </message>
    <message>
        <source>cut_markOffsetOutOfRange</source>
        <translation>El desplazamiento de marcas de la máquina y las líneas elegidas dan un valor que la máquina no admite, así que no se le envió nada. Comprueba el número y la letra elegidos, o imprime la hoja y vuelve a empezar.</translation>
    </message>
</context>
<context>
    <name>KLMainFrame</name>
    <message>
        <source>cut_LatestVer</source>
        <translation>Tu máquina ya tiene el firmware más reciente</translation>
    </message>
    <message>
        <source>cut_FirmwareCheckFailed</source>
        <translation>No se pudo comprobar si hay firmware nuevo. Inténtalo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>KLMainWindow</name>
    <message>
        <source>cut_Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>cut_TabsLockedInGuide</source>
        <translation>Termina primero el tutorial para usar estas pestañas</translation>
    </message>
    <message>
        <source>cut_ConnectedDevice</source>
        <translation>Conectar máquina</translation>
    </message>
    <message>
        <source>cut_LoginNow</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>cut_Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Realizar</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Sin título*</translation>
    </message>
    <message>
        <source>cut_Manual</source>
        <translation>Manual de la máquina</translation>
    </message>
    <message>
        <source>cut_AllCompleted</source>
        <translation>Todo listo</translation>
    </message>
    <message>
        <source>cut_SignInNotAvailable</source>
        <translation>El inicio de sesión aún no está disponible en esta versión</translation>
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
        <translation>Realizar</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>cut_EnterProjectName</source>
        <translation>Introduce un nombre de proyecto</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>cut_ProjectName</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>cut_SaveLocation</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>cut_Cloud</source>
        <translation>Nube</translation>
    </message>
    <message>
        <source>cut_Local</source>
        <translation>Este ordenador</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_CommConfirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Sin título*</translation>
    </message>
</context>
<context>
    <name>KLSaveTipDialog</name>
    <message>
        <source>cut_CommClose</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_CommPrompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>cut_ReplaceOldSameProject</source>
        <translation>Ya existe un proyecto con este nombre. ¿Sustituirlo o guardar una copia?</translation>
    </message>
    <message>
        <source>cut_CreateCopy</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>cut_Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>cut_SaveFailedMsg</source>
        <translation>No se pudo guardar el proyecto. ¿Guardar de nuevo o cerrar sin guardar?</translation>
    </message>
    <message>
        <source>cut_SaveAgain</source>
        <translation>Guardar de nuevo</translation>
    </message>
    <message>
        <source>cut_ContinueToClose</source>
        <translation>Cerrar de todos modos</translation>
    </message>
</context>
<context>
    <name>KLSetting</name>
    <message>
        <source>cut_Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>cut_chooseimage</source>
        <translation>Elegir una imagen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpeg *.jpg *.jpe)</source>
        <translation>Imágenes (*.png *.jpeg *.jpg *.jpe)</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Error al guardar. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>cut_VisitorMaterialsMoved</source>
        <translation>%1 (para la %2) se movieron a su cuenta. Inicie sesión para encontrarlos allí.</translation>
    </message>
    <message>
        <source>cut_SaveAnswerUnclear</source>
        <translation>Guardado en este equipo. No se pudo leer la respuesta del servicio, así que es posible que tu cuenta ya tenga este material: revisa la lista antes de guardarlo de nuevo.</translation>
    </message>
</context>
<context>
    <name>KLSettingsHost</name>
    <message>
        <source>cut_onMatGeneral</source>
        <translation>Tapete estándar</translation>
    </message>
    <message>
        <source>cut_long</source>
        <translation>Tapete largo</translation>
    </message>
    <message>
        <source>cut_short</source>
        <translation>Tapete corto</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Switch to the label editor</source>
        <translation>Cambiar al editor de etiquetas</translation>
    </message>
    <message>
        <source>The N8 label machine works in the label editor: the program restarts in it, and the open design closes.</source>
        <translation>La máquina de etiquetas N8 funciona en el editor de etiquetas: el programa se reinicia en él y el diseño abierto se cierra.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KLUserInfoViewMgr</name>
    <message>
        <source>cut_SignOutNotKept</source>
        <translation>Has cerrado sesión, pero no se pudo quitar de este ordenador tu inicio de sesión guardado: no se puede escribir en su archivo ni en su carpeta.</translation>
    </message>
    <message>
        <source>cut_HelpCentreNotAvailable</source>
        <translation>El centro de ayuda no está disponible</translation>
    </message>
    <message>
        <source>cut_calibration_supported</source>
        <translation>%1 no admite esta calibración. Modelos compatibles: %2</translation>
    </message>
    <message>
        <source>cut_not_supported</source>
        <translation>No compatible</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Volver a conectar</translation>
    </message>
    <message>
        <source>cut_LatestVer</source>
        <translation>Tu firmware está actualizado</translation>
    </message>
    <message>
        <source>cut_FirmwareCheckFailed</source>
        <translation>No se pudo comprobar si hay firmware nuevo. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>cut_chooseimage</source>
        <translation>Elegir imágenes</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>cut_NoUpdateService</source>
        <translation>No hay ningún servicio de actualizaciones configurado, así que no se buscaron actualizaciones.</translation>
    </message>
    <message>
        <source>cut_UpdateServiceNotSecure</source>
        <translation>La dirección del servicio de actualizaciones no es segura (https), así que no se buscaron actualizaciones.</translation>
    </message>
    <message>
        <source>cut_UpdateCheckFailed</source>
        <translation>La búsqueda de actualizaciones no obtuvo respuesta. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>cut_NewVersionNoDownload</source>
        <translation>Ya está disponible la versión %1, pero no se puede descargar desde aquí. Descárgala desde el sitio web oficial.</translation>
    </message>
</context>
<context>
    <name>CutLayerWarnWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MakePieProgressBar</name>
    <message>
        <source>cut_Completed</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>cut_Unload</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>cut_Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>cut_Start</source>
        <translation>Iniciar</translation>
    </message>
</context>
<context>
    <name>MakeCustomMaterItem</name>
    <message>
        <source>cut_Brush</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Cuchilla estándar</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Bolígrafo</translation>
    </message>
</context>
<context>
    <name>MakeCustomMaterWidget</name>
    <message>
        <source>cut_MachineConnection</source>
        <translation>Máquina conectada:</translation>
    </message>
    <message>
        <source>cut_CustomMaterials</source>
        <translation>Materiales personalizados</translation>
    </message>
    <message>
        <source>cut_AddNewMater</source>
        <translation>Añadir material</translation>
    </message>
    <message>
        <source>cut_MaterName</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>cut_CuttingPressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>cut_MultipleCuts</source>
        <translation>Pasadas</translation>
    </message>
    <message>
        <source>cut_ToolType</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>cut_NewMater</source>
        <translation>Material nuevo</translation>
    </message>
    <message>
        <source>cut_DefineTheMaterialName</source>
        <translation>Pon nombre al material</translation>
    </message>
    <message>
        <source>cut_EnterMaterialName</source>
        <translation>Nombre del material</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>cut_CustomMater</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>cut_NamingDuplicates</source>
        <translation>Ya existe un material con este nombre</translation>
    </message>
</context>
<context>
    <name>MakeAllMaterSet</name>
    <message>
        <source>cut_AllMater</source>
        <translation>Todos los materiales</translation>
    </message>
    <message>
        <source>cut_Bookmarked</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>cut_Compatible</source>
        <translation>Compatibles</translation>
    </message>
    <message>
        <source>cut_Search</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>cut_SearchContent</source>
        <translation>Contenido de búsqueda</translation>
    </message>
    <message>
        <source>cut_MaterSet</source>
        <translation>Ajustes del material</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>cut_CustomMater</source>
        <translation>Materiales personalizados</translation>
    </message>
    <message>
        <source>cut_ThereAreCurrentlyNoCollection</source>
        <translation>Aún no tienes materiales en favoritos. Añade materiales a favoritos para encontrarlos aquí.</translation>
    </message>
    <message>
        <source>cut_ThisMaterialIsNotCompatible</source>
        <translation>Material no compatible</translation>
    </message>
    <message>
        <source>cut_YouCanCollectUpTo10Materials</source>
        <translation>Puedes añadir como máximo 10 materiales a favoritos.</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Bolígrafo</translation>
    </message>
</context>
<context>
    <name>MakeExecItem</name>
    <message>
        <source>cut_Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Tamaño: </translation>
    </message>
    <message>
        <source>Step: Select a printer, print the image, and then cut it</source>
        <translation>Paso: selecciona una impresora, imprime la imagen y después córtala</translation>
    </message>
    <message>
        <source>Send to print</source>
        <translation>Enviar a imprimir</translation>
    </message>
    <message>
        <source>I have printed</source>
        <translation>He impreso</translation>
    </message>
    <message>
        <source>cut_MaterSet</source>
        <translation>Ajustes del material</translation>
    </message>
    <message>
        <source>cut_Bookmarked</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Populares</translation>
    </message>
    <message>
        <source>cut_AllMater</source>
        <translation>Todos los materiales</translation>
    </message>
    <message>
        <source>Pressure Value</source>
        <translation>Valor de presión</translation>
    </message>
    <message>
        <source>Loading tools and materials</source>
        <translation>Cargando herramientas y materiales</translation>
    </message>
    <message>
        <source>Edit Tool</source>
        <translation>Editar herramienta</translation>
    </message>
    <message>
        <source>Loading fine cutting heads in the clamp</source>
        <translation>Coloca la cuchilla de punta fina en la pinza</translation>
    </message>
    <message>
        <source>Adding materials to the machine</source>
        <translation>Carga el material en la máquina</translation>
    </message>
    <message>
        <source>Prepared: Fine blade</source>
        <translation>Preparado: cuchilla de punta fina</translation>
    </message>
    <message>
        <source>Press the start button</source>
        <translation>Pulsa el botón de inicio</translation>
    </message>
    <message>
        <source>Automatically set the cutting speed by pressing the flashing start button</source>
        <translation>Pulsa el botón de inicio que parpadea para ajustar automáticamente la velocidad de corte</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>Load </source>
        <translation>Coloca el bolígrafo (</translation>
    </message>
    <message>
        <source> brush in folder</source>
        <translation>) en el soporte</translation>
    </message>
    <message>
        <source>cut_ThereAreCurrentlyNoCollection</source>
        <translation>Aún no tienes materiales en favoritos. Añade materiales a favoritos para encontrarlos aquí.</translation>
    </message>
    <message>
        <source>Material set to: </source>
        <translation>Material elegido: </translation>
    </message>
</context>
<context>
    <name>KLStartupPage</name>
    <message>
        <source>cut_Checkingupdate</source>
        <translation>Buscando actualizaciones</translation>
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
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>cut_ChangeLanguageContent</source>
        <translation>El nuevo idioma se aplicará cuando Ferrow se reinicie.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>cut_SwitchLanguageRestart</source>
        <translation>Reiniciar ahora</translation>
    </message>
</context>
<context>
    <name>KLT6PrintView</name>
    <message>
        <source>cut_Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>cut_TagAdded</source>
        <translation>Marcas de registro añadidas</translation>
    </message>
    <message>
        <source>cut_TagAddedDesc</source>
        <translation>La página se imprime con marcas de registro; la máquina las lee antes de cortar.</translation>
    </message>
    <message>
        <source>cut_ConnectPrinter</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>打印尺寸</source>
        <translation>Tamaño de impresión</translation>
    </message>
    <message>
        <source>cut_Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>cut_PrintCheck</source>
        <translation>Revisar la impresión</translation>
    </message>
    <message>
        <source>cut_PrintCheckDesc</source>
        <translation>Asegúrate de que las marcas de registro se imprimen nítidas y completas.</translation>
    </message>
    <message>
        <source>cut_Reprint</source>
        <translation>Imprimir de nuevo</translation>
    </message>
    <message>
        <source>cut_Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>cut_SelectPrinter</source>
        <translation>Seleccionar una impresora</translation>
    </message>
    <message>
        <source>cut_PrintCheckDescT6</source>
        <translation>Asegúrate de que las marcas de registro se imprimen nítidas y coloca la hoja sobre el tapete.</translation>
    </message>
    <message>
        <source>cut_PrintCheckDescT7</source>
        <translation>Asegúrate de que las marcas de registro se imprimen nítidas y carga la hoja en la máquina.</translation>
    </message>
    <message>
        <source>cut_printedDesc3</source>
        <translation>Revisar la hoja impresa</translation>
    </message>
    <message>
        <source>cut_printedDesc1</source>
        <translation>Al cargar la hoja, alinea la línea central impresa con el centro de la máquina.</translation>
    </message>
    <message>
        <source>cut_printedDesc2</source>
        <translation>Carga la hoja impresa recta en la máquina, con las marcas por delante.</translation>
    </message>
    <message>
        <source>cut_printedTips</source>
        <translation>La página se imprime con marcas de registro y una línea central para cargarla.</translation>
    </message>
    <message>
        <source>cut_printedTips1</source>
        <translation>La página se imprime con marcas de registro; la máquina las lee antes de cortar.</translation>
    </message>
    <message>
        <source>cut_Printing</source>
        <translation>Imprimiendo</translation>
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
        <translation>Título</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
</context>
<context>
    <name>KLWarningWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLBeginner</name>
    <message>
        <source>cut_viewtutorials_entrance</source>
        <translation>Aquí tienes los tutoriales siempre que los necesites</translation>
    </message>
    <message>
        <source>cut_finishdesign_clickmake</source>
        <translation>¿Diseño terminado? Haz clic en Realizar</translation>
    </message>
    <message>
        <source>cut_SelectPlate_guide</source>
        <translation>Elige el tapete que usas</translation>
    </message>
    <message>
        <source>cut_clikeconfirm_nextstep</source>
        <translation>Haz clic en Confirmar para continuar</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLBubbleWidget</name>
    <message>
        <source>cut_Next</source>
        <translation>Siguiente</translation>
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
        <translation>Borrar</translation>
    </message>
    <message>
        <source>cut_CProjectNameLimit</source>
        <translation>El nombre puede tener como máximo %1 caracteres</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLLineEditSearch</name>
    <message>
        <source>cut_CommClear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>cut_CSearch</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLMaskWidgetBase</name>
    <message>
        <source>cut_skip</source>
        <translation>Omitir</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLToast</name>
    <message>
        <source>check</source>
        <translation>Ver</translation>
    </message>
</context>
<context>
    <name>LayerCtrlFrame</name>
    <message>
        <source>cut_ViewTutorial</source>
        <translation>Ver el tutorial</translation>
    </message>
    <message>
        <source>cut_ViewTutorials</source>
        <translation>Tutoriales</translation>
    </message>
    <message>
        <source>cut_layer</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>cut_colorSync</source>
        <translation>Sincronizar colores</translation>
    </message>
    <message>
        <source>cut_LongPressAndDrag</source>
        <translation>Mantén pulsado un elemento y arrástralo a otro color</translation>
    </message>
    <message>
        <source>cut_DeleteImage</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>cut_DeleteLayerFromCanvas</source>
        <translation>Eliminar del lienzo las capas seleccionadas</translation>
    </message>
    <message>
        <source>cut_GroupLayers</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>cut_MergeMultipleLayers</source>
        <translation>Agrupar las capas seleccionadas en una</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>cut_UngroupLayerMultipleLayers</source>
        <translation>Separar el grupo en sus capas</translation>
    </message>
    <message>
        <source>cut_CopyAndPaste</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>cut_CopyLayerToCanvas</source>
        <translation>Duplicar en el lienzo las capas seleccionadas</translation>
    </message>
    <message>
        <source>cut_Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>cut_UndoPrevious</source>
        <translation>Deshacer el último paso</translation>
    </message>
    <message>
        <source>cut_Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>cut_RedoUndone</source>
        <translation>Rehacer el paso deshecho</translation>
    </message>
    <message>
        <source>cut_slice</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>cut_PlaceholderSlice</source>
        <translation>Cortar las formas seleccionadas por donde se superponen</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>cut_PlaceholderMerge</source>
        <translation>Combinar las formas seleccionadas en un solo contorno</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Adjuntar</translation>
    </message>
    <message>
        <source>cut_PlaceholderAttach</source>
        <translation>Mantener juntas en su sitio sobre el tapete las capas seleccionadas</translation>
    </message>
    <message>
        <source>cut_flat</source>
        <translation>Acoplar</translation>
    </message>
    <message>
        <source>cut_PlaceholderFlatten</source>
        <translation>Imprimir las capas seleccionadas como una sola imagen y cortar su contorno</translation>
    </message>
    <message>
        <source>cut_Separate</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>cut_unFlatten</source>
        <translation>Desacoplar</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Imprimir y cortar</translation>
    </message>
    <message>
        <source>cut_weld</source>
        <translation>Soldar</translation>
    </message>
    <message>
        <source>cut_weld_explain</source>
        <translation>Unir las formas seleccionadas en un solo contorno; donde se superponen, desaparecen las líneas interiores</translation>
    </message>
    <message>
        <source>cut_unify</source>
        <translation>Unificar</translation>
    </message>
    <message>
        <source>cut_unify_explain</source>
        <translation>Convertir las formas seleccionadas en una sola forma que conserva cada contorno</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>cut_subtract_explain</source>
        <translation>Recortar las formas superiores de la forma inferior</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Intersecar</translation>
    </message>
    <message>
        <source>cut_intersect_explain</source>
        <translation>Conservar solo la parte donde se superponen las formas seleccionadas</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>cut_differenceSet_explain</source>
        <translation>Conservar solo las partes donde las formas seleccionadas no se superponen</translation>
    </message>
    <message>
        <source>cut_UndoDifferrnce</source>
        <translation>Deshacer excluir</translation>
    </message>
    <message>
        <source>cut_UndoMerge</source>
        <translation>Deshacer la combinación</translation>
    </message>
    <message>
        <source>cut_mergeLayers</source>
        <translation>Combinar capas</translation>
    </message>
    <message>
        <source>cut_UndoUnification</source>
        <translation>Deshacer unificar</translation>
    </message>
    <message>
        <source>cut_UndoSub</source>
        <translation>Deshacer restar</translation>
    </message>
    <message>
        <source>cut_UndoIntersect</source>
        <translation>Deshacer intersecar</translation>
    </message>
    <message>
        <source>cut_UndoMultiple</source>
        <translation>Deshacer combinar</translation>
    </message>
</context>
<context>
    <name>LayerCtrlFrameItem</name>
    <message>
        <source>cut_Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>cut_Unhide</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>cut_Drop</source>
        <translation>Arrastrar a otro color</translation>
    </message>
    <message>
        <source>cut_Reeor</source>
        <translation>Esta capa no se puede realizar tal como está</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Imprimir y cortar</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Corte ondulado</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforado</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Bajorrelieve</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Grabado</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Transferencia de foil</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Hendido</translation>
    </message>
    <message>
        <source>cut_NoSupported</source>
        <translation> no puede realizar esta capa</translation>
    </message>
    <message>
        <source>cut_And</source>
        <translation> no puede realizar: </translation>
    </message>
    <message>
        <source>cut_NotMatch</source>
        <translation>. Elige otro tipo de corte para esta capa.</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_AdjustMaterial</source>
        <translation>La capa es más grande que su tapete o zona de impresión. Puede medir como máximo %1.</translation>
    </message>
    <message>
        <source>cut_SizeLarge</source>
        <translation>La capa es demasiado grande</translation>
    </message>
</context>
<context>
    <name>LeftExpandPanel</name>
    <message>
        <source>推荐模版</source>
        <translation>Plantillas recomendadas</translation>
    </message>
    <message>
        <source>面板</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>「%1」内容区</source>
        <translation>Contenido de %1</translation>
    </message>
    <message>
        <source>This panel&apos;s content is not available in this version.</source>
        <translation>El contenido de este panel no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Switch to the cutting mode</source>
        <translation>Cambiar al modo de corte</translation>
    </message>
    <message>
        <source>画布</source>
        <translation>Lienzo</translation>
    </message>
    <message>
        <source>Switching to %1 restarts the program in its cutting mode. The label editor closes with its %2 open tabs, and their labels are lost: this version cannot save labels.</source>
        <translation>Al cambiar a %1, el programa se reinicia en su modo de corte. El editor de etiquetas se cierra con sus %2 pestañas abiertas y sus etiquetas se pierden: esta versión no puede guardar etiquetas.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Close the label editor</source>
        <translation>Cerrar el editor de etiquetas</translation>
    </message>
    <message>
        <source>The label editor closes, and the labels of its open tabs are lost: this version cannot save labels.</source>
        <translation>El editor de etiquetas se cierra y las etiquetas de sus pestañas abiertas se pierden: esta versión no puede guardar etiquetas.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>QuestionPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MakeEditPlateWidget</name>
    <message>
        <source>cut_EditMat</source>
        <translation>Editar tapete</translation>
    </message>
    <message>
        <source>cut_EditMaterial</source>
        <translation>Mueve y gira los objetos de este tapete.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>MakeHideElementListFrame</name>
    <message>
        <source>cut_HideMaterial</source>
        <translation>Objetos ocultos</translation>
    </message>
    <message>
        <source>cut_SelectHideMaterial</source>
        <translation>Selecciona los objetos que se mostrarán de nuevo en el tapete.</translation>
    </message>
    <message>
        <source>cut_Unhide</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>MakeMirrorTipFrame</name>
    <message>
        <source>cut_OpenMirror</source>
        <translation>¿Cortas vinilo termoadhesivo u otro material invertido? Activa Espejo para este tapete.</translation>
    </message>
</context>
<context>
    <name>MakePageWindow</name>
    <message>
        <source>cut_CutDataRefused</source>
        <translation>Algunas formas de este tapete no se pudieron convertir en datos de corte, así que no se envía nada de este tapete a la máquina. Vuelve al lienzo, revisa las formas (su tamaño y posición) y pulsa Realizar de nuevo.</translation>
    </message>
    <message>
        <source>cut_CutDataRefusedTitle</source>
        <translation>El tapete no se puede cortar</translation>
    </message>
    <message>
        <source>cut_NothingToCutTitle</source>
        <translation>Nada que cortar</translation>
    </message>
    <message>
        <source>cut_NothingToCut</source>
        <translation>Ninguna forma de este tapete tiene una operación que la máquina realice: las formas sin tipo de corte no se realizan. Vuelve al lienzo, dales un tipo de corte (Corte, Bolígrafo, ...) y pulsa Realizar de nuevo.</translation>
    </message>
    <message>
        <source>cut_PressCalibrationNotYet</source>
        <translation>La calibración de la presión de la cuchilla aún no está disponible en esta versión. Elige Omitir la calibración para cortar ahora.</translation>
    </message>
    <message>
        <source>cut_MatCount</source>
        <translation>Número de tapetes</translation>
    </message>
    <message>
        <source>cut_NumberOfMake</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>cut_mat_Pad_settings</source>
        <translation>Ajustes del tapete</translation>
    </message>
    <message>
        <source>cut_Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>cut_Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>cut_confirmmat_click</source>
        <translation>Revisa los tapetes y haz clic en Siguiente</translation>
    </message>
    <message>
        <source>cut_ConfirmAction</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>cut_UndoOperation</source>
        <translation>Se perderán los cambios en los tapetes (tapetes en espejo, elementos ocultos, movidos o editados). ¿Continuar?</translation>
    </message>
    <message>
        <source>cut_acknowledge</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>No hay ninguna máquina conectada</translation>
    </message>
    <message>
        <source>cut_machine_disconnected</source>
        <translation>Conecta una máquina para continuar.</translation>
    </message>
    <message>
        <source>cut_NewBeginTip_DeviceDisconnect</source>
        <translation>El tutorial continúa en cuanto se conecte una máquina.</translation>
    </message>
    <message>
        <source>cut_UpgradeReconnect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>cut_exittutorial</source>
        <translation>Salir del tutorial</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_FinePointBlade</source>
        <translation>Cuchilla de punta fina</translation>
    </message>
    <message>
        <source>cut_DeepPointBlade</source>
        <translation>Cuchilla de corte profundo</translation>
    </message>
    <message>
        <source>cut_KnifeBlade</source>
        <translation>Cuchilla</translation>
    </message>
    <message>
        <source>cut_RotaryBlade</source>
        <translation>Cuchilla rotativa</translation>
    </message>
    <message>
        <source>cut_WavyBlade</source>
        <translation>Cuchilla ondulada</translation>
    </message>
    <message>
        <source>cut_PerforationBlade</source>
        <translation>Cuchilla de perforado</translation>
    </message>
    <message>
        <source>cut_SingleScoringWheel</source>
        <translation>Rueda de hendido simple</translation>
    </message>
    <message>
        <source>cut_DoubleScoringWheel</source>
        <translation>Rueda de hendido doble</translation>
    </message>
    <message>
        <source>cut_EngraveTool</source>
        <translation>Herramienta de grabado</translation>
    </message>
    <message>
        <source>cut_DebossTool</source>
        <translation>Herramienta de bajorrelieve</translation>
    </message>
    <message>
        <source>cut_blade_seterror</source>
        <translation>Herramienta incorrecta en la máquina</translation>
    </message>
    <message>
        <source>cut_blade_seterror_guide</source>
        <translation>La máquina tiene una herramienta distinta de la que necesita esta pasada. Coloca la herramienta «%1» en el portaherramientas como se muestra y vuelve a empezar.</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>2</source>
        <translation>La máquina ha cambiado: el diseño se vuelve a preparar para ella.</translation>
    </message>
    <message>
        <source>cut_machine_notcompatible</source>
        <translation>Esta máquina no puede realizar el diseño</translation>
    </message>
    <message>
        <source>cut_machine_notcompatible_explain</source>
        <translation>El diseño usa una herramienta que esta máquina no admite. Conecta una máquina que la admita o cambia las herramientas del diseño.</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>La longitud del tapete de corte no coincide</translation>
    </message>
    <message>
        <source>cut_cutError1</source>
        <translation>1. Pulsa el botón [Cargar/Descargar] para descargar el tapete
2. Sustitúyelo por el tapete %1</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>Pulgada</translation>
    </message>
    <message>
        <source>cut_CheckMat</source>
        <translation>Detectando...</translation>
    </message>
    <message>
        <source>cut_unrecognized_title</source>
        <translation>Cuchilla no reconocida</translation>
    </message>
    <message>
        <source>cut_unrecognized</source>
        <translation>Comprueba si hay una cuchilla en la pinza derecha.
Si la hay, puedes pulsar el botón [Inicio] que parpadea para seguir cortando, ya que no reconocer la cuchilla no afecta al corte.</translation>
    </message>
    <message>
        <source>cut_Reposition</source>
        <translation>Recolocar la cuchilla</translation>
    </message>
    <message>
        <source>cut_Presscontinue</source>
        <translation>Pulsa [Inicio] para continuar</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Se ha detectado un problema de corte</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>Error del motor del eje X</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Error del motor del eje Y</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Error de material</translation>
    </message>
    <message>
        <source>cut_MaterialMissCentre</source>
        <translation>Asegúrate de que el tapete está completo, sin daños y colocado en la dirección correcta.</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>La máquina tiene una avería y no puede funcionar con normalidad. Contacta con el servicio de atención al cliente. (Error: la cuchilla ha superado el límite positivo del eje X.)</translation>
    </message>
    <message>
        <source>cut_Cutting_Tips</source>
        <translation>Consejos de corte</translation>
    </message>
    <message>
        <source>cut_Cutting_Content</source>
        <translation>Para obtener los mejores resultados, realiza primero la calibración de la presión de la cuchilla.
Si decides omitir la calibración, asegúrate de que:
1. el material es de la marca Ferrow;
2. el material que usas coincide exactamente con el elegido en la aplicación.</translation>
    </message>
    <message>
        <source>cut_DontTip</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>cut_Skip_Calibration</source>
        <translation>Omitir la calibración</translation>
    </message>
    <message>
        <source>cut_Blade_pressure</source>
        <translation>Calibración de la presión de la cuchilla</translation>
    </message>
    <message>
        <source>cut_unplaced_title</source>
        <translation>No se detectaron las marcas del sensor en el material.</translation>
    </message>
    <message>
        <source>cut_unplaced_printpaper</source>
        <translation>1. Pulsa [Cargar/Descargar] para sacar el tapete de corte
2. Imprime de nuevo
Si el problema continúa, contacta con el servicio de atención al cliente.</translation>
    </message>
    <message>
        <source>cut_cutError</source>
        <translation>1. Pulsa [Cargar/Descargar] para sacar el tapete de corte
2. Despeja la salida del material
Si el problema continúa, contacta con el servicio de atención al cliente.</translation>
    </message>
    <message>
        <source>cut_settingOutOfRange</source>
        <translation>El valor «%1» de %2 está fuera de lo que admiten el material y la máquina (%3 a %4), así que no se ha enviado nada a la máquina.
Revisa los ajustes del material y vuelve a empezar.</translation>
    </message>
    <message>
        <source>cut_settingPressure</source>
        <translation>presión</translation>
    </message>
    <message>
        <source>cut_settingSpeed</source>
        <translation>velocidad</translation>
    </message>
    <message>
        <source>cut_machineSilent</source>
        <translation>La máquina lleva mucho tiempo sin informar del avance del trabajo, así que el trabajo se ha detenido.
Revisa la máquina y el tapete de corte y vuelve a iniciar el trabajo.</translation>
    </message>
    <message>
        <source>cut_packetRefused</source>
        <translation>La máquina no aceptó una parte del trabajo, así que el trabajo se ha detenido y no se ha enviado nada más.
Pulsa [Cargar/Descargar] para sacar el tapete de corte y vuelve a iniciar el trabajo.</translation>
    </message>
    <message>
        <source>cut_bladeobstacles</source>
        <translation>1. Pulsa [Cargar/Descargar] para sacar el tapete de corte
2. Reinicia la máquina
Si el problema continúa, contacta con el servicio de atención al cliente.</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>MakePrintSetWidget</name>
    <message>
        <source>cut_Count</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>cut_AddBorder</source>
        <translation>Añadir un borde</translation>
    </message>
    <message>
        <source>cut_UsingSystemDialogs</source>
        <translation>Usar el cuadro de diálogo de impresión del sistema</translation>
    </message>
    <message>
        <source>cut_Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>MakeToolItem</name>
    <message>
        <source>cut_Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>cut_Base</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Bolígrafo</translation>
    </message>
</context>
<context>
    <name>MakeWarningWidget</name>
    <message>
        <source>cut_I_know</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MakeWarningWidgetT6</name>
    <message>
        <source>cut_I_know</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MaterSetWidget</name>
    <message>
        <source>cut_NothingToCutTip</source>
        <translation>La máquina no realiza nada de las formas de este tapete (%1). Dales un tipo de corte en el lienzo.</translation>
    </message>
    <message>
        <source>cut_NothingToCutTitle</source>
        <translation>Nada que cortar</translation>
    </message>
    <message>
        <source>cut_NoCutType</source>
        <translation>Sin tipo de corte</translation>
    </message>
    <message>
        <source>cut_mat_stepnumber</source>
        <translation>Tapete %1</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>pulg.</translation>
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
        <translation>Sin tapete</translation>
    </message>
    <message>
        <source>cut_OnCardMat</source>
        <translation>En tapete para tarjetas</translation>
    </message>
    <message>
        <source>cut_OnShortPad</source>
        <translation>En tapete corto</translation>
    </message>
    <message>
        <source>cut_OnLongPad</source>
        <translation>En tapete largo</translation>
    </message>
    <message>
        <source>cut_onMatGeneral</source>
        <translation>En tapete estándar</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Corte ondulado</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforado</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Bajorrelieve</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Grabado</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Imprimir y cortar</translation>
    </message>
    <message>
        <source>cut_guide</source>
        <translation>Línea guía</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Hendido</translation>
    </message>
    <message>
        <source>cut_Fine</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>cut_middle</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>cut_Thick</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Transferencia de foil</translation>
    </message>
    <message>
        <source>cut_symbolComma</source>
        <translation>,</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>cut_OperationType</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>cut_LoadType</source>
        <translation>Tipo de carga</translation>
    </message>
    <message>
        <source>cut_MatSize2</source>
        <translation>Tamaño del tapete</translation>
    </message>
    <message>
        <source>cut_MirrorImage</source>
        <translation>Imagen en espejo</translation>
    </message>
</context>
<context>
    <name>MoveNewPlateWidget</name>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Color del tapete</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_New</source>
        <translation>Nuevo</translation>
    </message>
</context>
<context>
    <name>MovePlateWidget</name>
    <message>
        <source>cut_MoveObjects</source>
        <translation>Mover objeto</translation>
    </message>
    <message>
        <source>cut_MoveObjects_guide</source>
        <translation>Elige el tapete al que mover el objeto seleccionado, o colócalo en un tapete nuevo.</translation>
    </message>
    <message>
        <source>cut_NewPlateColor</source>
        <translation>Tapete nuevo</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>cut_Current_pad</source>
        <translation>Tapete actual</translation>
    </message>
    <message>
        <source>cut_UnableMoveToPlate</source>
        <translation>El objeto no se puede mover a este tapete</translation>
    </message>
</context>
<context>
    <name>NewDeviceTipsView</name>
    <message>
        <source>cut_ChangeDevice</source>
        <translation>Cambiar de máquina</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>cut_NewDevice</source>
        <translation>Se ha conectado otra máquina. ¿Cambiar a la nueva máquina?</translation>
    </message>
    <message>
        <source>cut_ChangeMachineCurrent</source>
        <translation>Máquina en uso:</translation>
    </message>
    <message>
        <source>cut_ChangeMachineNew</source>
        <translation>Máquina nueva:</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>PlateItem</name>
    <message>
        <source>cut_UnableMoveToPlate</source>
        <translation>El objeto no se puede mover a este tapete</translation>
    </message>
    <message>
        <source>Insert Direction</source>
        <translation>Dirección de inserción</translation>
    </message>
</context>
<context>
    <name>PlatePushButton</name>
    <message>
        <source>Insert Direction</source>
        <translation>Dirección de inserción</translation>
    </message>
</context>
<context>
    <name>PlateSetting</name>
    <message>
        <source>cut_PadSelection</source>
        <translation>Selección de tapete</translation>
    </message>
    <message>
        <source>cut_ChoosePadConsumable</source>
        <translation>Elige el tapete para tu material</translation>
    </message>
    <message>
        <source>cut_RecordThisOption</source>
        <translation>Recordar esta opción</translation>
    </message>
    <message>
        <source>cut_RecordConsumablesTips</source>
        <translation>El próximo trabajo usará este tapete sin preguntar</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>cut_NoCushionPlate</source>
        <translation>Sin tapete</translation>
    </message>
    <message>
        <source>cut_OnlySmartConsumables</source>
        <translation>Solo materiales inteligentes</translation>
    </message>
    <message>
        <source>cut_OnShortPad</source>
        <translation>En tapete corto</translation>
    </message>
    <message>
        <source>cut_onMat</source>
        <translation>En tapete</translation>
    </message>
    <message>
        <source>cut_OnLongPad</source>
        <translation>En tapete largo</translation>
    </message>
    <message>
        <source>cut_OnCardMat</source>
        <translation>En tapete para tarjetas</translation>
    </message>
    <message>
        <source>cut_cardPadSelect</source>
        <translation>Para tarjetas</translation>
    </message>
    <message>
        <source>cut_MultipleStyles</source>
        <translation>Varios tapetes</translation>
    </message>
    <message>
        <source>cut_ManuallySelectDuring</source>
        <translation>Elegir al realizar</translation>
    </message>
    <message>
        <source>cut_SuitableAllConsumables</source>
        <translation>Apto para todos los materiales</translation>
    </message>
</context>
<context>
    <name>PLT_Manager</name>
    <message>
        <source>cut_CutFailed</source>
        <translation>Error al cortar. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>cut_MatLengthError</source>
        <translation>El tamaño del tapete no es adecuado. Sustitúyelo por un tapete %1.</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>Pulgada</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>Error del motor del eje X</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Error del motor del eje Y</translation>
    </message>
    <message>
        <source>cut_centerError</source>
        <translation>No se puede detectar el centro del material.</translation>
    </message>
    <message>
        <source>cut_leftRightError</source>
        <translation>No se puede detectar el borde izquierdo o derecho del material.</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>La máquina tiene una avería y no puede funcionar con normalidad. Contacta con el servicio de atención al cliente. (Error: la cuchilla ha superado el límite positivo del eje X.)</translation>
    </message>
    <message>
        <source>cut_otherError</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>ShadowLabel</name>
    <message>
        <source>cut_RotateLayer</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>cut_HideLayer</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>cut_MoveLayer</source>
        <translation>Mover a otro tapete</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>夏日清凉</source>
        <translation>Brisa de verano</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>No conectada</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>新建画布</source>
        <translation>Lienzo nuevo</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ToolBarItem</name>
    <message>
        <source>cut_NoCutType</source>
        <translation>Sin tipo de corte</translation>
    </message>
    <message>
        <source>cut_AlignNeedsTwoShapes</source>
        <translation>Selecciona dos o más formas para alinearlas.</translation>
    </message>
    <message>
        <source>cut_DefaultFontName</source>
        <translation>Fuente predeterminada</translation>
    </message>
    <message>
        <source>cut_OperateType</source>
        <translation>Tipo de corte</translation>
    </message>
    <message>
        <source>cut_Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>cut_Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>cut_Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>cut_LeftAlign_win</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>cut_canvas_tool_align_center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>cut_RightAlign_win</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>cut_FontSize</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>cut_fontKerning</source>
        <translation>Espaciado entre letras</translation>
    </message>
    <message>
        <source>cut_FontStyle</source>
        <translation>Estilo de fuente</translation>
    </message>
    <message>
        <source>cut_lineSpace</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>cut_curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>cut_Simple_Select_All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>cut_SelectAllObject</source>
        <translation>Seleccionar todos los objetos</translation>
    </message>
    <message>
        <source>cut_MoveUp</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>cut_MoveDown</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>cut_MoveUpSelectObject</source>
        <translation>Subir la selección</translation>
    </message>
    <message>
        <source>cut_MoveDownSelectObject</source>
        <translation>Bajar la selección</translation>
    </message>
    <message>
        <source>cut_Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>cut_elementAlignment</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>cut_FlipSelectObject</source>
        <translation>Voltear la selección</translation>
    </message>
    <message>
        <source>cut_SetSelectObjectAlign</source>
        <translation>Alinear la selección</translation>
    </message>
    <message>
        <source>cut_Combo</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>cut_rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>cut_ComboMultipleObject</source>
        <translation>Agrupar objetos</translation>
    </message>
    <message>
        <source>cut_DeselectAll</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>cut_canvas_tool_deselectall</source>
        <translation>Deseleccionar todos los objetos</translation>
    </message>
    <message>
        <source>cut_warp</source>
        <translation>Deformar</translation>
    </message>
    <message>
        <source>cut_offset2</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>cut_height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>cut_SwitchToUnlock</source>
        <translation>Desbloquear proporciones</translation>
    </message>
    <message>
        <source>cut_XAxisLocation</source>
        <translation>Posición X</translation>
    </message>
    <message>
        <source>cut_YAxisLocation</source>
        <translation>Posición Y</translation>
    </message>
    <message>
        <source>cut_SwitchToLock</source>
        <translation>Bloquear proporciones</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Transferencia de foil</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Corte ondulado</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforado</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Bajorrelieve</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Grabado</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Imprimir y cortar</translation>
    </message>
    <message>
        <source>cut_guide</source>
        <translation>Línea guía</translation>
    </message>
    <message>
        <source>cut_Fine</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>cut_middle</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>cut_Thick</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <source>cut_Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>cut_MoveUpOne</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>cut_MoveToFront</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>cut_MoveDownOne</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>cut_SendToBack</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>cut_FlipHorizontally</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>cut_FlipVertically</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>cut_LeftAlign</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>cut_HorizontalCenter</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>cut_RightAlign</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>cut_alignVerTop</source>
        <translation>Alinear arriba</translation>
    </message>
    <message>
        <source>cut_VerticallyCenter</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>cut_AlignVerticalBottom</source>
        <translation>Alinear abajo</translation>
    </message>
    <message>
        <source>cut_LeftCenter</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>cut_HorizontalDistribution</source>
        <translation>Distribuir horizontalmente</translation>
    </message>
    <message>
        <source>cut_VerticalDistribution</source>
        <translation>Distribuir verticalmente</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Hendido</translation>
    </message>
    <message>
        <source>cut_NoSetProperties</source>
        <translation>Este tipo de corte no tiene color que ajustar</translation>
    </message>
    <message>
        <source>cut_ModifyMaterialColor</source>
        <translation>Cambiar el color del material</translation>
    </message>
    <message>
        <source>cut_ModifyPenProperties</source>
        <translation>Cambiar el bolígrafo</translation>
    </message>
    <message>
        <source>cut_NoSetMultiObjectProperties</source>
        <translation>Hay seleccionados objetos de varios tipos</translation>
    </message>
    <message>
        <source>cut_MultiOperation</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Color del material</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>pulg.</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>制作</source>
        <translation>Realizar</translation>
    </message>
</context>
<context>
    <name>UISignalManager</name>
    <message>
        <source>cut_Pen</source>
        <translation>Bolígrafo</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Imprimir y cortar</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Corte</translation>
    </message>
</context>
<context>
    <name>UpdateDescriptionView</name>
    <message>
        <source>cut_Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>cut_UpdateVersion</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Más tarde</translation>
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
        <translation>Actualizar más tarde</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>cut_btFwUpdate</source>
        <translation>Actualización del módulo Bluetooth</translation>
    </message>
    <message>
        <source>cut_btFwUpdateDesc</source>
        <translation>Hay una versión nueva del módulo Bluetooth de la máquina. Mantén la máquina encendida y conectada durante la actualización.</translation>
    </message>
</context>
<context>
    <name>UpgradeMsgBox</name>
    <message>
        <source>cut_Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>cut_UpdateFailedTitle</source>
        <translation>Error de actualización</translation>
    </message>
    <message>
        <source>cut_UpgradeFailed</source>
        <translation>No se pudo actualizar el firmware. Comprueba la conexión e inténtalo de nuevo, o consulta el centro de ayuda.</translation>
    </message>
    <message>
        <source>cut_aboutferrow_upgrade_success</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>cut_btFwUpdateComplete</source>
        <translation>El módulo Bluetooth se ha actualizado.</translation>
    </message>
</context>
<context>
    <name>UpgradeProcess</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_DonotDisconnect</source>
        <translation>No desconectes ni apagues la máquina durante la actualización.</translation>
    </message>
    <message>
        <source>cut_btFwUpdate</source>
        <translation>Actualización del módulo Bluetooth</translation>
    </message>
</context>
<context>
    <name>UpgradeProcessView</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>cut_DonotDisconnect</source>
        <translation>No desconectes ni apagues la máquina durante la actualización.</translation>
    </message>
    <message>
        <source>cut_FirmwareUpgrade</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>cut_Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>cut_UpdateFailedTitle</source>
        <translation>Error de actualización</translation>
    </message>
    <message>
        <source>cut_UpgradeFailed</source>
        <translation>No se pudo actualizar el firmware. Comprueba la conexión e inténtalo de nuevo, o consulta el centro de ayuda.</translation>
    </message>
    <message>
        <source>cut_aboutferrow_upgrade_success</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>cut_firmware_upgrade_success</source>
        <translation>El firmware de la máquina se ha actualizado. La máquina se reinicia; vuelve a conectarla para continuar.</translation>
    </message>
</context>
<context>
    <name>UpgradeFiles</name>
    <message>
        <source>cut_UpdateWithoutChecksum</source>
        <translation>Se rechazó la actualización ofrecida: no indica ninguna suma de comprobación válida para verificar su archivo. No se descargó ni instaló nada.</translation>
    </message>
</context>
<context>
    <name>UploadCanvasView</name>
    <message>
        <source>cut_showOriginal</source>
        <translation>Ver original</translation>
    </message>
    <message>
        <source>cut_zoomIn</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>cut_zoomOut</source>
        <translation>Alejar</translation>
    </message>
</context>
<context>
    <name>UploadLayerPageView</name>
    <message>
        <source>cut_Single</source>
        <translation>Una sola capa</translation>
    </message>
    <message>
        <source>cut_Multi</source>
        <translation>Varias capas</translation>
    </message>
    <message>
        <source>cut_layer</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>UploadPageView</name>
    <message>
        <source>cut_UploadImage</source>
        <translation>Subir imagen</translation>
    </message>
    <message>
        <source>cut_HereAdd</source>
        <translation>elige un archivo</translation>
    </message>
    <message>
        <source>cut_DragImgTo</source>
        <translation>Arrastra una imagen aquí o </translation>
    </message>
    <message>
        <source>cut_Types</source>
        <translation>Imágenes SVG, PNG, JPG, JPEG, BMP, GIF y HEIC</translation>
    </message>
    <message>
        <source>cut_SelectUnsupportedType</source>
        <translation>Este tipo de archivo no es compatible, </translation>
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
        <translation>Continuar</translation>
    </message>
    <message>
        <source>cut_Pre</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>cut_upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>cut_ImageMode</source>
        <translation>¿Salir de la subida? La imagen y sus cambios no se conservan.</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>cut_UploadImageSuccess</source>
        <translation>La imagen se ha guardado</translation>
    </message>
    <message>
        <source>cut_UploadImageFailed</source>
        <translation>No se pudo guardar la imagen</translation>
    </message>
    <message>
        <source>cut_UploadSettingsCtx</source>
        <translation>¿Dónde se deben guardar las imágenes subidas? Puedes cambiarlo más tarde en los ajustes.</translation>
    </message>
    <message>
        <source>cut_SaveDevice</source>
        <translation>En este ordenador</translation>
    </message>
    <message>
        <source>cut_SaveCloud</source>
        <translation>En la biblioteca en la nube</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>cut_UploadSettings</source>
        <translation>Ajustes de subida</translation>
    </message>
</context>
<context>
    <name>UploadSavePageView</name>
    <message>
        <source>cut_PleaseEnter</source>
        <translation>Introduce un nombre</translation>
    </message>
    <message>
        <source>cut_ImageName</source>
        <translation>Nombre de la imagen</translation>
    </message>
    <message>
        <source>cut_NameEmpty</source>
        <translation>Introduce primero un nombre</translation>
    </message>
</context>
<context>
    <name>UpperBar</name>
    <message>
        <source>cut_ImportSvg</source>
        <translation>Importar SVG</translation>
    </message>
    <message>
        <source>cut_PhraseUpload</source>
        <translation>Subir frase</translation>
    </message>
    <message>
        <source>cut_ProjectUpload</source>
        <translation>Subir proyecto</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Realizar</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Sin título*</translation>
    </message>
</context>
<context>
    <name>View_MainWindow</name>
    <message>
        <source>cut_begindesign</source>
        <translation>Empieza tu diseño con estas herramientas</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Abrir archivo...</translation>
    </message>
    <message>
        <source>cut_RenameLayer</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>cut_EditText</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>cut_Combo</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Desagrupar</translation>
    </message>
    <message>
        <source>cut_Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>cut_Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>cut_Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>cut_CopyAndPaste</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>cut_MoveToFront</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>cut_MoveUp</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>cut_MoveDown</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>cut_SendToBack</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>cut_slice</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Adjuntar</translation>
    </message>
    <message>
        <source>cut_unAttach</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>cut_flatten</source>
        <translation>Acoplar</translation>
    </message>
    <message>
        <source>cut_unFlatten</source>
        <translation>Desacoplar</translation>
    </message>
    <message>
        <source>cut_weld</source>
        <translation>Soldar</translation>
    </message>
    <message>
        <source>cut_unify</source>
        <translation>Unificar</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Intersecar</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>cut_weld_explain</source>
        <translation>Une las formas seleccionadas en un solo contorno; se quitan las líneas de corte superpuestas.</translation>
    </message>
    <message>
        <source>cut_unify_explain</source>
        <translation>Convierte las formas seleccionadas en una sola forma que conserva cada contorno.</translation>
    </message>
    <message>
        <source>cut_subtract_explain</source>
        <translation>Recorta las formas superiores de la forma inferior.</translation>
    </message>
    <message>
        <source>cut_intersect_explain</source>
        <translation>Conserva solo la zona donde se superponen todas las formas seleccionadas.</translation>
    </message>
    <message>
        <source>cut_differenceSet_explain</source>
        <translation>Quita las zonas donde se superponen las formas seleccionadas y conserva el resto.</translation>
    </message>
    <message>
        <source>cut_UndoDifferrnce</source>
        <translation>Deshacer diferencia</translation>
    </message>
    <message>
        <source>cut_UndoMerge</source>
        <translation>Deshacer combinar</translation>
    </message>
    <message>
        <source>cut_mergeLayers</source>
        <translation>Combinar capas</translation>
    </message>
    <message>
        <source>cut_AddError</source>
        <translation>No se pudo añadir al lienzo</translation>
    </message>
    <message>
        <source>cut_UndoUnification</source>
        <translation>Deshacer unificar</translation>
    </message>
    <message>
        <source>cut_UndoSub</source>
        <translation>Deshacer restar</translation>
    </message>
    <message>
        <source>cut_UndoIntersect</source>
        <translation>Deshacer intersecar</translation>
    </message>
    <message>
        <source>cut_UndoMultiple</source>
        <translation>Deshacer combinación</translation>
    </message>
    <message>
        <source>cut_UnsavedChanges</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>cut_SaveChangesBeforeOpen</source>
        <translation>El diseño tiene cambios sin guardar. ¿Guardarlos antes de que el archivo lo sustituya?</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>cut_DontSave</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_NetworkError</source>
        <translation>Error de red. Comprueba la conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>cut_RenameSuccess</source>
        <translation>Nombre cambiado</translation>
    </message>
</context>
<context>
    <name>View_Menu_Frame</name>
    <message>
        <source>cut_New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>cut_Project</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>cut_Shape</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>cut_Image</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>cut_Phrase</source>
        <translation>Frases</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>cut_Upload</source>
        <translation>Subir</translation>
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
        <translation>Menor distancia</translation>
    </message>
    <message>
        <source>cut_OffsetLarger</source>
        <translation>Mayor distancia</translation>
    </message>
    <message>
        <source>cut_OffsetNeedsDistance</source>
        <translation>Elige una distancia distinta de 0 para crear un desplazamiento</translation>
    </message>
    <message>
        <source>cut_distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_Corner</source>
        <translation>Esquinas</translation>
    </message>
    <message>
        <source>cut_Welding</source>
        <translation>Soldar contornos</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>pulg.</translation>
    </message>
</context>
<context>
    <name>update</name>
    <message>
        <source>cut_UpdateSavedAt</source>
        <translation>La nueva versión se ha descargado y comprobado. Instálala desde:</translation>
    </message>
</context>
<context>
    <name>SubBridge</name>
    <message>
        <source>cut_NetworkError</source>
        <translation>Error de red. Comprueba la conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>cut_ServerReplyUnreadable</source>
        <translation>No se pudo leer la respuesta del servidor. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>cut_ProviderSignInNotSet</source>
        <translation>El inicio de sesión con este proveedor de cuentas no está configurado</translation>
    </message>
    <message>
        <source>cut_AgreementNotAvailable</source>
        <translation>Las páginas de los acuerdos aún no están disponibles en esta versión</translation>
    </message>
    <message>
        <source>cut_NoAccountService</source>
        <translation>No hay ningún servicio de cuentas configurado. Ferrow funciona en este ordenador sin cuenta.</translation>
    </message>
    <message>
        <source>cut_AccountServiceNotSecure</source>
        <translation>La dirección del servicio de cuentas no es segura (https), así que no se envió nada.</translation>
    </message>
    <message>
        <source>cut_ServiceReplyUnclear</source>
        <translation>No se pudo leer la respuesta del servicio de cuentas. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>cut_ServiceRefused</source>
        <translation>El servicio de cuentas rechazó la solicitud (código %1).</translation>
    </message>
    <message>
        <source>cut_PasswordResetDone</source>
        <translation>Tu contraseña se ha restablecido. Inicia sesión con la nueva contraseña.</translation>
    </message>
</context>
<context>
    <name>klSubWinManager</name>
    <message>
        <source>cut_CalibrationNotAvailable</source>
        <translation>La calibración de la presión de la cuchilla aún no está disponible en esta versión</translation>
    </message>
    <message>
        <source>cut_SignInNotAvailable</source>
        <translation>El inicio de sesión aún no está disponible en esta versión</translation>
    </message>
    <message>
        <source>cut_CaptchaNotLoaded</source>
        <translation>No se pudo cargar la comprobación de seguridad, así que no se envió ningún código. Comprueba la conexión e inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <source>最近使用</source>
        <translation>Usados recientemente</translation>
    </message>
    <message>
        <source>推荐色</source>
        <translation>Recomendados</translation>
    </message>
</context>
<context>
    <name>FontPickerPopup</name>
    <message>
        <source>加载中…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Error al cargar</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Reintentar</translation>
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
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Image loaded</source>
        <translation>Imagen cargada</translation>
    </message>
    <message>
        <source>No image loaded</source>
        <translation>No hay ninguna imagen cargada</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>Contain</source>
        <translation>Contener</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cubrir</translation>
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
        <translation>Grosor del borde</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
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
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Choosing a picture is not available in this version.</source>
        <translation>Elegir una imagen no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>Select fill color</source>
        <translation>Seleccionar color de relleno</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Radio de las esquinas</translation>
    </message>
    <message>
        <source>Shape type</source>
        <translation>Tipo de forma</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Rounded Rect</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Radio de las esquinas</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>Select SVG fill color</source>
        <translation>Seleccionar color de relleno SVG</translation>
    </message>
    <message>
        <source>Image Fill</source>
        <translation>Relleno de imagen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Use Image Fill</source>
        <translation>Usar relleno de imagen</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Select SVG border color</source>
        <translation>Seleccionar color de borde SVG</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Grosor del borde</translation>
    </message>
    <message>
        <source>Dashed Border</source>
        <translation>Borde discontinuo</translation>
    </message>
</context>
<context>
    <name>SettingsCard</name>
    <message>
        <source>背景</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>暂不支持选择图片</source>
        <translation>Elegir una imagen aún no está disponible</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>出血线</source>
        <translation>Líneas de sangrado</translation>
    </message>
    <message>
        <source>Select paper color</source>
        <translation>Seleccionar color del papel</translation>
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
        <translation>Negrita</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>字间距</source>
        <translation>Espaciado entre letras</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>特效</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>背景大小</source>
        <translation>Grosor del contorno</translation>
    </message>
</context>
<context>
    <name>CaliBridge</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Desconectar la máquina</translation>
    </message>
    <message>
        <source>cut_Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>cut_MatLengthError</source>
        <translation>El tapete cargado no coincide. Carga un tapete con una zona de corte de %1.</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Error de material</translation>
    </message>
    <message>
        <source>cut_Prompt</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Volver a conectar</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>Error del motor del eje X</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>La máquina tiene una avería y no puede funcionar con normalidad. Contacta con el servicio de atención al cliente. (Error: la cuchilla ha superado el límite positivo del eje X.)</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Error del motor del eje Y</translation>
    </message>
    <message>
        <source>cut_calibration_disconnect</source>
        <translation>La máquina se desconectó durante la calibración. Vuelve a conectarla para continuar.</translation>
    </message>
    <message>
        <source>cut_calibration_exit_prompt</source>
        <translation>La calibración no ha terminado. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>cut_centerError</source>
        <translation>El sensor no encontró ningún tapete en el centro. Revisa el tapete y vuelve a cargarlo.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_continueAlign</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>cut_continue_calibration</source>
        <translation>Continuar la calibración</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Se ha detectado un problema de corte</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>cut_incompatible_calibration</source>
        <translation>%1 no admite esta calibración. Conecta una máquina compatible.</translation>
    </message>
    <message>
        <source>cut_incompatible_calibration_title</source>
        <translation>Máquina no compatible</translation>
    </message>
    <message>
        <source>cut_leftRightError</source>
        <translation>El tapete no está recto entre las guías izquierda y derecha. Vuelve a cargarlo.</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>La longitud del tapete de corte no coincide</translation>
    </message>
    <message>
        <source>cut_skipAlign_content</source>
        <translation>Sin el marco de alineación, la máquina puede no encontrar la impresión. ¿Omitirlo?</translation>
    </message>
    <message>
        <source>cut_skipAlign_title</source>
        <translation>¿Omitir el marco de alineación?</translation>
    </message>
    <message>
        <source>cut_calibrationPressureOutOfRange</source>
        <translation>Una presión de calibración de %1 está fuera de lo que admite la máquina (0 a %2), así que no se envió nada a la máquina. Comprueba los ajustes de presión del material.</translation>
    </message>
</context>
<context>
    <name>Calication</name>
    <message>
        <source>cut_ConsumableOnly</source>
        <translation>Solo para %1</translation>
    </message>
</context>
<context>
    <name>ToastWidget</name>
    <message>
        <source>cut_Check</source>
        <translation>Ver</translation>
    </message>
</context>
<context>
    <name>UploadWarningWidget</name>
    <message>
        <source>cut_I_know</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CanvasPaper</name>
    <message>
        <source>Nothing was pasted: a label text holds at most %1 characters.</source>
        <translation>No se ha pegado nada: un texto de etiqueta admite como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the copied elements are damaged or too large.</source>
        <translation>No se ha pegado nada: los elementos copiados están dañados o son demasiado grandes.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the label would hold more text than the editor can lay out at once.</source>
        <translation>No se pegó nada: la etiqueta tendría más texto del que el editor puede maquetar a la vez.</translation>
    </message>
    <message>
        <source>The label was not opened: its texts are more than the editor can lay out at once.</source>
        <translation>La etiqueta no se abrió: sus textos superan lo que el editor puede maquetar a la vez.</translation>
    </message>
    <message>
        <source>Some pictures were left out: the pictures of one label hold at most %1 megapixels together.</source>
        <translation>Se omitieron algunas imágenes: las imágenes de una etiqueta suman como máximo %1 megapíxeles.</translation>
    </message>
    <message>
        <source>Some pictures were left out: one picture holds at most %1 megapixels.</source>
        <translation>Se omitieron algunas imágenes: una imagen tiene como máximo %1 megapíxeles.</translation>
    </message>
    <message>
        <source>Some pictures were left out: one picture holds at most %1 megapixels, and the pictures of one label at most %2 megapixels together.</source>
        <translation>Se omitieron algunas imágenes: una imagen tiene como máximo %1 megapíxeles, y las imágenes de una etiqueta suman como máximo %2 megapíxeles.</translation>
    </message>
    <message>
        <source>The label was not opened: it holds more elements than the editor can show at once.</source>
        <translation>La etiqueta no se abrió: contiene más elementos de los que el editor puede mostrar a la vez.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the label would hold more elements than the editor can show at once.</source>
        <translation>No se pegó nada: la etiqueta tendría más elementos de los que el editor puede mostrar a la vez.</translation>
    </message>
</context>
<context>
    <name>KLLoginMgr</name>
    <message>
        <source>cut_SavedSignInKeyDamaged</source>
        <translation>No se pudo abrir tu inicio de sesión guardado: su archivo de clave en este ordenador estaba dañado y se ha apartado. Vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>cut_SavedSignInUnreadable</source>
        <translation>No se pudo abrir tu inicio de sesión guardado en este ordenador. Vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>cut_SavedSignInRefused</source>
        <translation>No se aceptó tu inicio de sesión guardado. Vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>cut_SignInNotKept</source>
        <translation>Has iniciado sesión, pero no se pudo guardar en este ordenador: tendrás que volver a iniciar sesión la próxima vez.</translation>
    </message>
    <message>
        <source>cut_AccountServiceNoAnswer</source>
        <translation>el servicio de cuentas no respondió</translation>
    </message>
    <message>
        <source>cut_SavedSignInRetrying</source>
        <translation>Aún no se pudo usar tu inicio de sesión guardado (%1). Se volverá a intentar en %2 s.</translation>
    </message>
    <message>
        <source>cut_SavedSignInNotAnswered</source>
        <translation>No se pudo usar tu inicio de sesión guardado (%1). Inicia sesión ahora o se volverá a intentar en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>View_PenBrushWidget</name>
    <message>
        <source>cut_NoPenList</source>
        <translation>No hay bolígrafos en la lista: la lista de bolígrafos viene del servicio en línea</translation>
    </message>
</context>
<context>
    <name>KLPdfWidget</name>
    <message>
        <source>cut_NoManualAvailable</source>
        <translation>No hay ningún manual para esta máquina en esta versión.</translation>
    </message>
</context>
</TS>
