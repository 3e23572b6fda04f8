<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AIChatController</name>
    <message>
        <source>cut_Send_failed</source>
        <translation>Sending failed. Try again.</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Cut outline</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Pen drawing</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Print then cut</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Cutting</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Print then cut</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>cut_Send_failed2</source>
        <translation>The service could not make the pictures. Try again later.</translation>
    </message>
    <message>
        <source>cut_styleMismatch</source>
        <translation>The style does not match</translation>
    </message>
    <message>
        <source>cut_OutputQuality</source>
        <translation>Poor picture quality</translation>
    </message>
    <message>
        <source>cut_AiServiceNotSetUp</source>
        <translation>The AI service is not set up on this computer, so no pictures can be made.</translation>
    </message>
</context>
<context>
    <name>AIChatSendFail</name>
    <message>
        <source>Send failed</source>
        <translation>Send failed</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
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
    <name>ChoseConverPageView</name>
    <message>
        <source>cut_convert</source>
        <translation>How should the picture be converted?</translation>
    </message>
</context>
<context>
    <name>ConverItem</name>
    <message>
        <source>cut_SingleMulti</source>
        <translation>Single or multiple layers</translation>
    </message>
    <message>
        <source>cut_Separate</source>
        <translation>Separate the picture into colour layers to cut</translation>
    </message>
    <message>
        <source>cut_Flat_image</source>
        <translation>Flat image</translation>
    </message>
    <message>
        <source>cut_full_color</source>
        <translation>Keep the full-colour picture for print then cut</translation>
    </message>
</context>
<context>
    <name>BuiltInMaterials</name>
    <message>
        <source>cut_Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>cut_CardStock</source>
        <translation>Card stock</translation>
    </message>
    <message>
        <source>cut_CopyPaper</source>
        <translation>Copy paper</translation>
    </message>
    <message>
        <source>cut_Paper</source>
        <translation>Paper</translation>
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
        <translation>Upload phrase</translation>
    </message>
    <message>
        <source>cut_PleaseInputPhraseName</source>
        <translation>Please enter a phrase name</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>CProjectUploadWidget</name>
    <message>
        <source>cut_UploadProject</source>
        <translation>Upload project</translation>
    </message>
    <message>
        <source>cut_PleaseInputProjectName</source>
        <translation>Please enter a project name</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>CSVGDocument</name>
    <message>
        <source>cut_group</source>
        <translation>Grouping</translation>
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
        <translation>Text</translation>
    </message>
    <message>
        <source>cut_canvas_slice_result_null</source>
        <translation>The shapes do not overlap, so there is nothing to slice.</translation>
    </message>
    <message>
        <source>cut_sliceResult</source>
        <translation>Slice result</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Attach</translation>
    </message>
</context>
<context>
    <name>CSVGParse</name>
    <message>
        <source>cut_warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>cut_Unify</source>
        <translation>Unify</translation>
    </message>
    <message>
        <source>cut_weldResult</source>
        <translation>Weld result</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Intersect</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Difference set</translation>
    </message>
    <message>
        <source>cut_group_noresult</source>
        <translation>No combination results. Please try to move one or more layers.</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>cut_ProjectPartlyBuilt</source>
        <translation>%1 elements could not be placed on the canvas: their values are out of range.</translation>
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
    <name>CanvasImage</name>
    <message>
        <source>No Image</source>
        <translation>No Image</translation>
    </message>
</context>
<context>
    <name>CanvasText</name>
    <message>
        <source>双击输入</source>
        <translation>Double-click to type</translation>
    </message>
    <message>
        <source>A label text holds at most %1 characters.</source>
        <translation>A label text holds at most %1 characters.</translation>
    </message>
</context>
<context>
    <name>CanvasTextArea</name>
    <message>
        <source>双击输入</source>
        <translation>Double-click to type</translation>
    </message>
</context>
<context>
    <name>CanvasToolBar</name>
    <message>
        <source>cut_Operate</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>cut_Layout</source>
        <translation>Arrange</translation>
    </message>
    <message>
        <source>cut_fontSize</source>
        <translation>Size</translation>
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
        <translation>inch</translation>
    </message>
    <message>
        <source>Insert Direction</source>
        <translation>Insert Direction</translation>
    </message>
    <message>
        <source>缩小画板（%1 滚轮）</source>
        <translation>Zoom out (%1 + wheel)</translation>
    </message>
    <message>
        <source>放大画板（%1 滚轮）</source>
        <translation>Zoom in (%1 + wheel)</translation>
    </message>
    <message>
        <source>适应屏幕</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Bring to Front</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Send to Back</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Bring Forward</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Send Backward</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>cut_out</source>
        <translation>Cut out</translation>
    </message>
    <message>
        <source>cut_tailor</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>cut_Auto</source>
        <translation>Auto cut-out</translation>
    </message>
    <message>
        <source>cut_Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>cut_EditPick</source>
        <translation>Pick</translation>
    </message>
    <message>
        <source>cut_Erase</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>cut_Freestyle</source>
        <translation>Free</translation>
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
        <translation>Removes the background automatically in one step</translation>
    </message>
    <message>
        <source>cut_area_remove</source>
        <translation>Click an area to remove it</translation>
    </message>
    <message>
        <source>cut_area_delete</source>
        <translation>Paint over the parts to erase</translation>
    </message>
    <message>
        <source>cut_area_restore</source>
        <translation>Paint over the parts to bring back</translation>
    </message>
    <message>
        <source>cut_Erasersize</source>
        <translation>Brush size</translation>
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
    <name>ColorWorkbench</name>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Material colour</translation>
    </message>
</context>
<context>
    <name>ConnectPrinterTipsView</name>
    <message>
        <source>cut_howtoconnect_title</source>
        <translation>How to connect a printer</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide1</source>
        <translation>Make sure the printer is switched on and set up on this computer.</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide2</source>
        <translation>Connect the printer and this computer to the same Wi-Fi network.</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide3</source>
        <translation>Or connect the printer to this computer with a USB cable.</translation>
    </message>
</context>
<context>
    <name>DeviceConnectionView</name>
    <message>
        <source>cut_HelpCentreNotAvailable</source>
        <translation>The help centre is not available in this version yet</translation>
    </message>
    <message>
        <source>cut_NeedHelp</source>
        <translation>Need help? </translation>
    </message>
    <message>
        <source>cut_ContactUS</source>
        <translation>Contact us</translation>
    </message>
    <message>
        <source>cut_noDeviceConnect</source>
        <translation>Machine not found?</translation>
    </message>
    <message>
        <source>cut_Research</source>
        <translation>Search again</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_CurrentMachineDetails</source>
        <translation>Current machine</translation>
    </message>
    <message>
        <source>cut_CurrentMachineName</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>cut_CurrentMachineMac</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>cut_btFwVersion</source>
        <translation>Bluetooth module</translation>
    </message>
    <message>
        <source>cut_CurrentMachineFirmwareVer</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>cut_CurrentMachineSN</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>cut_DisconnectMachine</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>cut_NoConnectedMachine</source>
        <translation>No machine connected</translation>
    </message>
    <message>
        <source>cut_SearchDevice</source>
        <translation>Search for machines</translation>
    </message>
    <message>
        <source>cut_ConnectByUSBOrBth</source>
        <translation>Connect by USB or Bluetooth</translation>
    </message>
    <message>
        <source>cut_SearchingDevice</source>
        <translation>Searching for machines</translation>
    </message>
    <message>
        <source>cut_SearchFailed</source>
        <translation>No machine found</translation>
    </message>
    <message>
        <source>cut_MakeSurePowerOn</source>
        <translation>Make sure the machine is switched on</translation>
    </message>
    <message>
        <source>cut_USBConnect</source>
        <translation>USB connection</translation>
    </message>
    <message>
        <source>cut_MakeSureConnectLine</source>
        <translation>Make sure the USB cable is plugged in at both ends</translation>
    </message>
    <message>
        <source>cut_BluetoothConnect</source>
        <translation>Bluetooth connection</translation>
    </message>
    <message>
        <source>cut_MakeSureTurnOnBth</source>
        <translation>Make sure Bluetooth is on, on the machine and on this computer</translation>
    </message>
    <message>
        <source>cut_MakeSureVeryClose</source>
        <translation>Keep the machine close to this computer</translation>
    </message>
    <message>
        <source>cut_DeviceMatch</source>
        <translation>Make sure the machine matches this program and the system allows Bluetooth access</translation>
    </message>
    <message>
        <source>cut_NotWorkAbove</source>
        <translation>None of the above helped?</translation>
    </message>
    <message>
        <source>cut_ConnectFailed</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>cut_FoundDevices</source>
        <translation>Machines found</translation>
    </message>
    <message>
        <source>cut_BluetoothNotOpen</source>
        <translation>Bluetooth is off</translation>
    </message>
    <message>
        <source>cut_TurnOnBluetooth</source>
        <translation>Turn on Bluetooth on this computer, then search again</translation>
    </message>
    <message>
        <source>DeviceConnectionView</source>
        <translation>Connect a machine</translation>
    </message>
    <message>
        <source>cut_MachineNotAnswering</source>
        <translation>The machine did not answer as a T6, T7 or T8 machine. Make sure it is one of them and switched on, or pick another machine: Search again lists the machines found.</translation>
    </message>
</context>
<context>
    <name>DeviceStatusTipsView</name>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Disconnect machine</translation>
    </message>
    <message>
        <source>cut_machine_disconnection_confirm</source>
        <translation>Disconnecting the machine ends the current make. Disconnect it?</translation>
    </message>
    <message>
        <source>cut_ConfirmDisconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>cut_ContinueToMake</source>
        <translation>Continue making</translation>
    </message>
    <message>
        <source>cut_connect_device</source>
        <translation>The machine was disconnected. Connect it again to go on.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>cut_machine_incompatible</source>
        <translation>Machine does not match</translation>
    </message>
    <message>
        <source>cut_newmachine_incompatible</source>
        <translation>The %1 just connected does not match the material chosen for %2. Reconnect the %2, or go on with the %1 and choose the material again.</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>cut_Prompt</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>cut_ChangeDeviceMake</source>
        <translation>Connecting another machine ends the current make. Change the machine?</translation>
    </message>
    <message>
        <source>cut_ConfirmChange</source>
        <translation>Change machine</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_newmachine_incompatible2</source>
        <translation>The %1 just connected does not match the design prepared for %2. Reconnect the %2, or go on with the %1 and prepare the design again.</translation>
    </message>
    <message>
        <source>cut_not_reconnect</source>
        <translation>Go on with this machine</translation>
    </message>
    <message>
        <source>cut_exittutorial</source>
        <translation>Leave the tutorial</translation>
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
    <name>EditorTabPage</name>
    <message>
        <source>模板</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>AI功能</source>
        <translation>AI tools</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Shapes</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>我的项目</source>
        <translation>My projects</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation>%1 is not available in this version.</translation>
    </message>
</context>
<context>
    <name>EditorView</name>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Open file...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>Images (*.png *.jpg *.bmp);;All files (*.*)</translation>
    </message>
    <message>
        <source>新文件</source>
        <translation>New file</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>new file</source>
        <translation>New file</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeView</name>
    <message>
        <source>cut_Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_FoundFirmwareForce</source>
        <translation>A required firmware update is available for your machine. Upgrade now to keep using it.</translation>
    </message>
    <message>
        <source>cut_FoundFirmwareOptional</source>
        <translation>New firmware is available for your machine. Keep the machine connected and powered during the upgrade.</translation>
    </message>
    <message>
        <source>cut_LatestVersion</source>
        <translation>Latest version</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Upgrade later</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Upgrade now</translation>
    </message>
</context>
<context>
    <name>FontFileService</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Network error. Check your network settings.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Loading failed. Try again later.</translation>
    </message>
</context>
<context>
    <name>FontMaterialApi</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Network error. Check your network settings.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Loading failed. Try again later.</translation>
    </message>
</context>
<context>
    <name>FoundPrinterView</name>
    <message>
        <source>cut_NotFoundPrinterTitle</source>
        <translation>No printer found</translation>
    </message>
    <message>
        <source>cut_NotFoundPrinterDesc</source>
        <translation>Check that the printer is on and connected, then search again.</translation>
    </message>
    <message>
        <source>cut_searchAgain</source>
        <translation>Search again</translation>
    </message>
    <message>
        <source>cut_connectprinter_searching</source>
        <translation>Searching for printers...</translation>
    </message>
</context>
<context>
    <name>ImageDetailItem</name>
    <message>
        <source>cut_AddToCanvas</source>
        <translation>Add to canvas</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ImageDetailWidget</name>
    <message>
        <source>cut_DeleteImage</source>
        <translation>Delete image</translation>
    </message>
    <message>
        <source>cut_AddCanvas</source>
        <translation>Add to canvas</translation>
    </message>
    <message>
        <source>cut_CopyId</source>
        <translation>Copied %1</translation>
    </message>
</context>
<context>
    <name>ImageEditPageView</name>
    <message>
        <source>cut_ReplaceImage</source>
        <translation>Replace image</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>cut_ReplaceModifiedImage</source>
        <translation>Replacing the picture discards your edits. Replace it?</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>cut_EffectGenerating</source>
        <translation>Removing the background…</translation>
    </message>
</context>
<context>
    <name>ImageFilterPageView</name>
    <message>
        <source>Sign in to see the pictures you keep in the cloud library.</source>
        <translation>Sign in to see the pictures you keep in the cloud library.</translation>
    </message>
    <message>
        <source>No cloud service is set up, so the cloud library cannot be listed.</source>
        <translation>No cloud service is set up, so the cloud library cannot be listed.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: %1</source>
        <translation>The cloud library could not be listed: %1</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server&apos;s answer could not be read.</source>
        <translation>The cloud library could not be listed: the server&apos;s answer could not be read.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server refused.</source>
        <translation>The cloud library could not be listed: the server refused.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server refused (%1).</source>
        <translation>The cloud library could not be listed: the server refused (%1).</translation>
    </message>
    <message>
        <source>cut_Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>cut_UploadedImages</source>
        <translation>Uploaded images</translation>
    </message>
    <message>
        <source>cut_DataEmpty</source>
        <translation>Nothing here yet</translation>
    </message>
    <message>
        <source>cut_AddError</source>
        <translation>The image could not be added to the canvas</translation>
    </message>
    <message>
        <source>cut_AddToCanvasSuccess</source>
        <translation>Added to the canvas</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>cut_DeleteUploadedTip</source>
        <translation>Delete this image from the library?</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>cut_DeleteFailed</source>
        <translation>The image could not be deleted</translation>
    </message>
    <message>
        <source>cut_filei_ssues</source>
        <translation>The file could not be read. Please check it and try again.</translation>
    </message>
    <message>
        <source>cut_Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>cut_DeleSuccess</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>cut_NetworkError</source>
        <translation>Network error, please try again</translation>
    </message>
    <message>
        <source>cut_Upload_failed</source>
        <translation>Upload failed</translation>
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
        <translation>The picture file is damaged: part of the picture is missing.</translation>
    </message>
    <message>
        <source>The automatic cut-out service is not set up.</source>
        <translation>The automatic cut-out service is not set up.</translation>
    </message>
    <message>
        <source>cut_LoadingImgFailed</source>
        <translation>The picture could not be loaded</translation>
    </message>
    <message>
        <source>cut_NetworkAbnormality</source>
        <translation>Network error, please check your connection</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Conversion failed</translation>
    </message>
</context>
<context>
    <name>ItemWarnFrame</name>
    <message>
        <source>cut_ChangePage</source>
        <translation>Change settings</translation>
    </message>
    <message>
        <source>cut_AutoAdjust</source>
        <translation>Auto adjust</translation>
    </message>
</context>
<context>
    <name>KLCalibraWarningWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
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
        <translation>shapes without a cut type</translation>
    </message>
    <message>
        <source>cut_NothingToContinue</source>
        <translation>There is no design to continue yet.</translation>
    </message>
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
        <source>cut_checkProject</source>
        <translation>Every element is hidden or a guide line. Show an element to make it.</translation>
    </message>
    <message>
        <source>cut_SizeLarge</source>
        <translation>The design is larger than the mat</translation>
    </message>
    <message>
        <source>cut_AdjustMaterial</source>
        <translation>Make the design fit the mat&apos;s usable area: </translation>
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
    <message>
        <source>上传短语失败，请重试</source>
        <translation>Uploading the phrase failed, please try again</translation>
    </message>
    <message>
        <source>cut_ProjectSaveFailed</source>
        <translation>The project could not be saved</translation>
    </message>
    <message>
        <source>项目上传失败，请重试</source>
        <translation>Uploading the project failed, please try again</translation>
    </message>
    <message>
        <source>cut_NetworkAbnormality</source>
        <translation>Network error, please check your connection and try again</translation>
    </message>
    <message>
        <source>短语上传成功</source>
        <translation>Phrase uploaded</translation>
    </message>
    <message>
        <source>项目上传成功</source>
        <translation>Project uploaded</translation>
    </message>
    <message>
        <source>短语上传失败，请重试</source>
        <translation>Uploading the phrase failed, please try again</translation>
    </message>
    <message>
        <source>cut_ProjectSaveToCloud</source>
        <translation>Project saved to the cloud</translation>
    </message>
    <message>
        <source>cut_ProjectSaveToLocal</source>
        <translation>Project saved on this computer</translation>
    </message>
    <message>
        <source>cut_ProjectPartlyRead</source>
        <translation>Part of this project is damaged: %1 of its %2 elements were opened.</translation>
    </message>
    <message>
        <source>cut_ProjectUnreadable</source>
        <translation>This project cannot be opened: its file is damaged.</translation>
    </message>
    <message>
        <source>cut_ProjectUnreadableTitle</source>
        <translation>Project damaged</translation>
    </message>
    <message>
        <source>cut_ProjectOpenPreviousCopy</source>
        <translation>This project&apos;s file is damaged and cannot be opened. Open the copy kept from the save before?</translation>
    </message>
    <message>
        <source>cut_OpenPreviousCopy</source>
        <translation>Open the earlier copy</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_SignInToSaveToCloud</source>
        <translation>Sign in to save to the cloud, or save the design on this computer.</translation>
    </message>
</context>
<context>
    <name>KLDeviceMgr</name>
    <message>
        <source>cut_DeviceConnected</source>
        <translation>Machine Connected</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnected</source>
        <translation>Machine Disconnected</translation>
    </message>
    <message>
        <source>cut_confirmmat_click</source>
        <translation>After the content to be cut is confirmed, click [Next].</translation>
    </message>
    <message>
        <source>cut_MachineAnswersAs</source>
        <translation>The connected machine answers as a %1, not as a %2, and stays in use as a %1. To use a %2, connect that machine instead.</translation>
    </message>
    <message>
        <source>cut_MachineDidNotAnswer</source>
        <translation>The machine on the cable did not answer as a T6, T7 or T8 machine, so it is not connected. To pick another machine, click Connect machine in the title bar.</translation>
    </message>
</context>
<context>
    <name>KLDeviceSelection</name>
    <message>
        <source>cut_choose_machine</source>
        <translation>Select your machine</translation>
    </message>
    <message>
        <source>cut_enter_ferrow</source>
        <translation>Enter Ferrow</translation>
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
        <translation>Free</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Font name</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>KLFontFilterWidget</name>
    <message>
        <source>cut_Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>cut_Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>cut_Stylize</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>cut_All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>cut_Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>cut_CommConfirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>KLFontWidget</name>
    <message>
        <source>cut_FavouritesNeedSignIn</source>
        <translation>Favourites are kept in your account: log in or sign up, then mark the font again.</translation>
    </message>
    <message>
        <source>cut_Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>cut_CommClose</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_SearchFonts</source>
        <translation>Search Font</translation>
    </message>
    <message>
        <source>cut_CommClear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>cut_CSearch</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>cut_All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>cut_Collect</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>cut_RecentUsed</source>
        <translation>Recently used</translation>
    </message>
    <message>
        <source>cut_Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>cut_More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>cut_DataEmpty</source>
        <translation>No Data</translation>
    </message>
    <message>
        <source>cut_LoadingFailed</source>
        <translation>Loading failed</translation>
    </message>
    <message>
        <source>cut_FontNetworkAbnormality</source>
        <translation>Network exception, please </translation>
    </message>
    <message>
        <source>cut_FontLoadingFailed</source>
        <translation>Loading failed. Please </translation>
    </message>
    <message>
        <source>cut_FontNetworkRefresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>cut_FavoritesSuccess</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>cut_RemoveFavoritesSuccess</source>
        <translation>Delete from Favorites</translation>
    </message>
    <message>
        <source>cut_FavoritesFailed</source>
        <translation>Add to Favorites failed</translation>
    </message>
    <message>
        <source>cut_RemoveFavoritesFailed</source>
        <translation>Remove from Favorites failed</translation>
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
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>KLMachineCalibration</name>
    <message>
        <source>cut_Calibrating</source>
        <translation>Calibrating...</translation>
    </message>
    <message>
        <source>cut_Calibration_failed</source>
        <translation>Calibration failed</translation>
    </message>
    <message>
        <source>cut_Calibrationsave</source>
        <translation>Print-then-cut calibration is done. The settings are saved in the machine.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_CheckMat</source>
        <translation>Detecting...</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>cut_CutAfterPrintCal</source>
        <translation>Print-then-cut calibration</translation>
    </message>
    <message>
        <source>cut_CuttingToolCal</source>
        <translation>Blade calibration</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Disconnect machine</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_Insert_pen</source>
        <translation>Put the pen into the left clamp.</translation>
    </message>
    <message>
        <source>cut_KnifeBlade</source>
        <translation>Knife Blade</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Material Error</translation>
    </message>
    <message>
        <source>cut_Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>cut_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_Press</source>
        <translation>Press the blinking button on the machine to go on.</translation>
    </message>
    <message>
        <source>cut_PressT7</source>
        <translation>Press [Start/Pause] on the machine to go on cutting.</translation>
    </message>
    <message>
        <source>cut_PresscontinueT7</source>
        <translation>Press [Start/Pause] on the machine to pause cutting.</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>cut_Reposition</source>
        <translation>Reposition the blade</translation>
    </message>
    <message>
        <source>cut_ReturnToProject</source>
        <translation>Back to the project</translation>
    </message>
    <message>
        <source>cut_StartCal</source>
        <translation>Start calibration</translation>
    </message>
    <message>
        <source>cut_StartCal_T7</source>
        <translation>Press the blinking [Start/Pause] button on the machine.</translation>
    </message>
    <message>
        <source>cut_Stop</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>cut_best_line1</source>
        <translation>Look at the cut lines and choose the number of the line that cut best.</translation>
    </message>
    <message>
        <source>cut_best_line2</source>
        <translation>Choose the best line</translation>
    </message>
    <message>
        <source>cut_blade_seterror</source>
        <translation>Wrong tool in the machine</translation>
    </message>
    <message>
        <source>cut_blade_seterror_guide</source>
        <translation>The machine holds another tool than this pass needs. Put the %1 into the tool holder as shown, then start again.</translation>
    </message>
    <message>
        <source>cut_bladeobstacles</source>
        <translation>1. Please press the [Load/Unload] to remove the cutting mat
2. Please restart the machine
If the abnormality persists, please contact customer service.</translation>
    </message>
    <message>
        <source>cut_btnclick_start</source>
        <translation>Press the blinking [Start] button on the machine.</translation>
    </message>
    <message>
        <source>cut_calibration</source>
        <translation>Go on calibrating</translation>
    </message>
    <message>
        <source>cut_calibration_again</source>
        <translation>Calibrate again</translation>
    </message>
    <message>
        <source>cut_calibration_cropblade_done_guide</source>
        <translation>Blade calibration is done. The settings are saved in the machine.</translation>
    </message>
    <message>
        <source>cut_calibration_cropblade_enterresult</source>
        <translation>Enter the calibration result</translation>
    </message>
    <message>
        <source>cut_calibration_done</source>
        <translation>Calibration completed</translation>
    </message>
    <message>
        <source>cut_calibration_supported</source>
        <translation>Calibration is not available for %1. Supported models: %2</translation>
    </message>
    <message>
        <source>cut_check_calibration_result</source>
        <translation>Check the cut lines of the square on the sheet: does the cut meet the printed square?</translation>
    </message>
    <message>
        <source>cut_check_if</source>
        <translation>Check that the pen is in the left clamp and the sheet lies at the top-left corner of the mat, then try again.</translation>
    </message>
    <message>
        <source>cut_clamp</source>
        <translation>Put the fine-point blade into the clamp.</translation>
    </message>
    <message>
        <source>cut_click_next</source>
        <translation>Printed. Choose Next to go on.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_cutError</source>
        <translation>1. Please press the [Load/Unload] to remove the cutting mat
2. Please clear the material outlet
If the abnormality persists, please contact customer service.</translation>
    </message>
    <message>
        <source>cut_cutError1</source>
        <translation>1.Please press the [Load/Unload] button to unload the mat
2.Replace with the %1 mat</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Cutting abnormality detected</translation>
    </message>
    <message>
        <source>cut_cutting_aligned</source>
        <translation>Yes, the cut is accurately aligned</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>cut_feedslot</source>
        <translation>Insert the mat into the manual feed slot.</translation>
    </message>
    <message>
        <source>cut_guide_title2</source>
        <translation>Before you calibrate</translation>
    </message>
    <message>
        <source>cut_guide_title3</source>
        <translation>Place the cutting mat</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>in</translation>
    </message>
    <message>
        <source>cut_machine_disconnected</source>
        <translation>Connect a machine to go on.</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>Cutting mat length unmathces</translation>
    </message>
    <message>
        <source>cut_mat_intact_dir</source>
        <translation>Check that the mat is whole and goes in the right way round, then load it again.</translation>
    </message>
    <message>
        <source>cut_material_error_card</source>
        <translation>The calibration is not finished. Exit anyway?</translation>
    </message>
    <message>
        <source>cut_needed</source>
        <translation>No, it needs adjusting</translation>
    </message>
    <message>
        <source>cut_not_detected</source>
        <translation>Marks not found</translation>
    </message>
    <message>
        <source>cut_not_exit</source>
        <translation>Do not quit the program while calibrating.</translation>
    </message>
    <message>
        <source>cut_not_supported</source>
        <translation>Calibration is not available</translation>
    </message>
    <message>
        <source>cut_place_A4</source>
        <translation>Put a blank A4 sheet at the top-left corner of the mat.</translation>
    </message>
    <message>
        <source>cut_press_load</source>
        <translation>Press the [Load/Unload] button.</translation>
    </message>
    <message>
        <source>cut_press_load2</source>
        <translation>The machine could not find the marks of the sheet. Check that the printed sheet lies at the top-left corner of the mat, then load the mat again.</translation>
    </message>
    <message>
        <source>cut_pressbtn_pause</source>
        <translation>Press the pause button on the machine to pause.</translation>
    </message>
    <message>
        <source>cut_printDesc</source>
        <translation>Load Letter or A4 paper into your printer, then choose Send to printer.</translation>
    </message>
    <message>
        <source>cut_print_calibration</source>
        <translation>Print the calibration sheet</translation>
    </message>
    <message>
        <source>cut_print_send</source>
        <translation>Choose Send to printer to print the calibration sheet.</translation>
    </message>
    <message>
        <source>cut_printed_calibration</source>
        <translation>I have printed the sheet</translation>
    </message>
    <message>
        <source>cut_radius_out_of_range</source>
        <translation>The corrected blade offset is outside what the machine accepts. The machine keeps its current value; calibrate again.</translation>
    </message>
    <message>
        <source>cut_right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>cut_selectBestLetter</source>
        <translation>Choose the letter of the best line</translation>
    </message>
    <message>
        <source>cut_send</source>
        <translation>Send to printer</translation>
    </message>
    <message>
        <source>cut_setblader1</source>
        <translation>Put the cutting blade into the right clamp.</translation>
    </message>
    <message>
        <source>cut_setblader2</source>
        <translation>Put the printed A4 calibration sheet at the top-left corner of the mat.</translation>
    </message>
    <message>
        <source>cut_top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>cut_unrecognized</source>
        <translation>Please check whether a blade is placed in the right fixing clamp.
If so, you can press the blinking [Start] to continue cutting since failing to recognize the blade does not affect cutting.</translation>
    </message>
    <message>
        <source>cut_unrecognized_title</source>
        <translation>Blade unrecognized</translation>
    </message>
    <message>
        <source>cut_upperleft_calibration_table</source>
        <translation>Put the printed calibration sheet at the top-left corner of the mat.</translation>
    </message>
    <message>
        <source>cut_markScanUnusable</source>
        <translation>The machine could not read the printed sheet&apos;s marks, so nothing was cut. Check that the sheet lies flat on the mat with its marks uncovered, then start again.</translation>
    </message>
    <message>
        <source>cut_markOffsetOutOfRange</source>
        <translation>The machine&apos;s mark offset and the chosen lines give a value the machine cannot take, so nothing was sent to it. Check the chosen number and letter, or print the sheet and start again.</translation>
    </message>
</context>
<context>
    <name>KLMainFrame</name>
    <message>
        <source>cut_LatestVer</source>
        <translation>Your machine already has the latest firmware</translation>
    </message>
    <message>
        <source>cut_FirmwareCheckFailed</source>
        <translation>Could not check for new firmware. Please try again later.</translation>
    </message>
</context>
<context>
    <name>KLMainWindow</name>
    <message>
        <source>cut_Home</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>cut_TabsLockedInGuide</source>
        <translation>Finish the tutorial first to use these tabs</translation>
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
    <message>
        <source>cut_Untitled</source>
        <translation>Untitled*</translation>
    </message>
    <message>
        <source>cut_Manual</source>
        <translation>Machine Manual</translation>
    </message>
    <message>
        <source>cut_AllCompleted</source>
        <translation>All done</translation>
    </message>
    <message>
        <source>cut_SignInNotAvailable</source>
        <translation>Signing in is not available in this version yet</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_EnterProjectName</source>
        <translation>Enter a project name</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>cut_ProjectName</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>cut_SaveLocation</source>
        <translation>Save to</translation>
    </message>
    <message>
        <source>cut_Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>cut_Local</source>
        <translation>This computer</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_CommConfirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Untitled*</translation>
    </message>
</context>
<context>
    <name>KLSaveTipDialog</name>
    <message>
        <source>cut_CommClose</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_CommPrompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>cut_ReplaceOldSameProject</source>
        <translation>A project with this name already exists. Replace it, or save a copy?</translation>
    </message>
    <message>
        <source>cut_CreateCopy</source>
        <translation>Save a copy</translation>
    </message>
    <message>
        <source>cut_Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>cut_SaveFailedMsg</source>
        <translation>The project could not be saved. Save again, or close without saving?</translation>
    </message>
    <message>
        <source>cut_SaveAgain</source>
        <translation>Save again</translation>
    </message>
    <message>
        <source>cut_ContinueToClose</source>
        <translation>Close anyway</translation>
    </message>
</context>
<context>
    <name>KLSetting</name>
    <message>
        <source>cut_Saved</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>cut_chooseimage</source>
        <translation>Choose a picture</translation>
    </message>
    <message>
        <source>Images (*.png *.jpeg *.jpg *.jpe)</source>
        <translation>Images (*.png *.jpeg *.jpg *.jpe)</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Saving failed. Try again.</translation>
    </message>
    <message>
        <source>cut_VisitorMaterialsMoved</source>
        <translation>%1 (for the %2) moved to your account. Sign in to find them there.</translation>
    </message>
    <message>
        <source>cut_SaveAnswerUnclear</source>
        <translation>Saved on this computer. The service&apos;s answer could not be read, so your account may already hold this material: look in the list before saving it again.</translation>
    </message>
</context>
<context>
    <name>KLSettingsHost</name>
    <message>
        <source>cut_onMatGeneral</source>
        <translation>Standard mat</translation>
    </message>
    <message>
        <source>cut_long</source>
        <translation>Long mat</translation>
    </message>
    <message>
        <source>cut_short</source>
        <translation>Short mat</translation>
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
        <translation>Switch to the label editor</translation>
    </message>
    <message>
        <source>The N8 label machine works in the label editor: the program restarts in it, and the open design closes.</source>
        <translation>The N8 label machine works in the label editor: the program restarts in it, and the open design closes.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KLUserInfoViewMgr</name>
    <message>
        <source>cut_SignOutNotKept</source>
        <translation>You are logged out, but your saved sign-in could not be removed from this computer: its file or folder cannot be written.</translation>
    </message>
    <message>
        <source>cut_HelpCentreNotAvailable</source>
        <translation>The help centre is not available</translation>
    </message>
    <message>
        <source>cut_calibration_supported</source>
        <translation>%1 does not support this calibration. Supported models: %2</translation>
    </message>
    <message>
        <source>cut_not_supported</source>
        <translation>Not supported</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>cut_LatestVer</source>
        <translation>Your firmware is up to date</translation>
    </message>
    <message>
        <source>cut_FirmwareCheckFailed</source>
        <translation>Could not check for new firmware. Please try again later.</translation>
    </message>
    <message>
        <source>cut_chooseimage</source>
        <translation>Choose pictures</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>cut_NoUpdateService</source>
        <translation>No update service is set up, so no check for updates was made.</translation>
    </message>
    <message>
        <source>cut_UpdateServiceNotSecure</source>
        <translation>The update service's address is not secure (https), so no check for updates was made.</translation>
    </message>
    <message>
        <source>cut_UpdateCheckFailed</source>
        <translation>The check for updates got no answer. Try again later.</translation>
    </message>
    <message>
        <source>cut_NewVersionNoDownload</source>
        <translation>Version %1 is out, but it cannot be downloaded from here. Download it from the official website.</translation>
    </message>
</context>
<context>
    <name>CutLayerWarnWidget</name>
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
    <name>MakePieProgressBar</name>
    <message>
        <source>cut_Completed</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>cut_Unload</source>
        <translation>Unload</translation>
    </message>
    <message>
        <source>cut_Stop</source>
        <translation>Stop</translation>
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
        <translation>Tool</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Standard blade</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
</context>
<context>
    <name>MakeCustomMaterWidget</name>
    <message>
        <source>cut_MachineConnection</source>
        <translation>Connected machine:</translation>
    </message>
    <message>
        <source>cut_CustomMaterials</source>
        <translation>Custom materials</translation>
    </message>
    <message>
        <source>cut_AddNewMater</source>
        <translation>Add material</translation>
    </message>
    <message>
        <source>cut_MaterName</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>cut_CuttingPressure</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>cut_MultipleCuts</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>cut_ToolType</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>cut_NewMater</source>
        <translation>New material</translation>
    </message>
    <message>
        <source>cut_DefineTheMaterialName</source>
        <translation>Name the material</translation>
    </message>
    <message>
        <source>cut_EnterMaterialName</source>
        <translation>Material name</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>cut_CustomMater</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>cut_NamingDuplicates</source>
        <translation>A material of this name exists already</translation>
    </message>
</context>
<context>
    <name>MakeAllMaterSet</name>
    <message>
        <source>cut_AllMater</source>
        <translation>All Materials</translation>
    </message>
    <message>
        <source>cut_Bookmarked</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>cut_Compatible</source>
        <translation>Compatible</translation>
    </message>
    <message>
        <source>cut_Search</source>
        <translation>Search keywords</translation>
    </message>
    <message>
        <source>cut_SearchContent</source>
        <translation>Search content</translation>
    </message>
    <message>
        <source>cut_MaterSet</source>
        <translation>Material Settings</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>cut_CustomMater</source>
        <translation>Customized materials</translation>
    </message>
    <message>
        <source>cut_ThereAreCurrentlyNoCollection</source>
        <translation>There are no materials in your favorites yet. You can add the material to favorites then find them there.</translation>
    </message>
    <message>
        <source>cut_ThisMaterialIsNotCompatible</source>
        <translation>Material Incompatible</translation>
    </message>
    <message>
        <source>cut_YouCanCollectUpTo10Materials</source>
        <translation>You can add 10 materials to favorites at most.</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Pen</translation>
    </message>
</context>
<context>
    <name>MakeExecItem</name>
    <message>
        <source>cut_Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Size: </translation>
    </message>
    <message>
        <source>Step: Select a printer, print the image, and then cut it</source>
        <translation>Step: Select a printer, print the image, and then cut it</translation>
    </message>
    <message>
        <source>Send to print</source>
        <translation>Send to print</translation>
    </message>
    <message>
        <source>I have printed</source>
        <translation>I have printed</translation>
    </message>
    <message>
        <source>cut_MaterSet</source>
        <translation>Material Settings</translation>
    </message>
    <message>
        <source>cut_Bookmarked</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Popular</translation>
    </message>
    <message>
        <source>cut_AllMater</source>
        <translation>All Materials</translation>
    </message>
    <message>
        <source>Pressure Value</source>
        <translation>Pressure Value</translation>
    </message>
    <message>
        <source>Loading tools and materials</source>
        <translation>Loading tools and materials</translation>
    </message>
    <message>
        <source>Edit Tool</source>
        <translation>Edit Tool</translation>
    </message>
    <message>
        <source>Loading fine cutting heads in the clamp</source>
        <translation>Loading fine cutting heads in the clamp</translation>
    </message>
    <message>
        <source>Adding materials to the machine</source>
        <translation>Adding materials to the machine</translation>
    </message>
    <message>
        <source>Prepared: Fine blade</source>
        <translation>Prepared: Fine blade</translation>
    </message>
    <message>
        <source>Press the start button</source>
        <translation>Press the start button</translation>
    </message>
    <message>
        <source>Automatically set the cutting speed by pressing the flashing start button</source>
        <translation>Automatically set the cutting speed by pressing the flashing start button</translation>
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
        <translation>black</translation>
    </message>
    <message>
        <source>Load </source>
        <translation>Load </translation>
    </message>
    <message>
        <source> brush in folder</source>
        <translation> brush in folder</translation>
    </message>
    <message>
        <source>cut_ThereAreCurrentlyNoCollection</source>
        <translation>There are no materials in your favorites yet. You can add the material to favorites then find them there.</translation>
    </message>
    <message>
        <source>Material set to: </source>
        <translation>Material set to: </translation>
    </message>
</context>
<context>
    <name>KLStartupPage</name>
    <message>
        <source>cut_Checkingupdate</source>
        <translation>Checking for updates</translation>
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
        <translation>Change language</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_ChangeLanguageContent</source>
        <translation>The new language takes effect after Ferrow restarts.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>cut_SwitchLanguageRestart</source>
        <translation>Restart now</translation>
    </message>
</context>
<context>
    <name>KLT6PrintView</name>
    <message>
        <source>cut_Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_TagAdded</source>
        <translation>Registration marks added</translation>
    </message>
    <message>
        <source>cut_TagAddedDesc</source>
        <translation>The page is printed with registration marks; the machine scans them before it cuts.</translation>
    </message>
    <message>
        <source>cut_ConnectPrinter</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>打印尺寸</source>
        <translation>Print size</translation>
    </message>
    <message>
        <source>cut_Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>cut_PrintCheck</source>
        <translation>Check the print</translation>
    </message>
    <message>
        <source>cut_PrintCheckDesc</source>
        <translation>Make sure the registration marks are printed clearly and completely.</translation>
    </message>
    <message>
        <source>cut_Reprint</source>
        <translation>Print again</translation>
    </message>
    <message>
        <source>cut_Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>cut_SelectPrinter</source>
        <translation>Select a printer</translation>
    </message>
    <message>
        <source>cut_PrintCheckDescT6</source>
        <translation>Make sure the registration marks are printed clearly, then place the sheet on the mat.</translation>
    </message>
    <message>
        <source>cut_PrintCheckDescT7</source>
        <translation>Make sure the registration marks are printed clearly, then load the sheet into the machine.</translation>
    </message>
    <message>
        <source>cut_printedDesc3</source>
        <translation>Check the printed sheet</translation>
    </message>
    <message>
        <source>cut_printedDesc1</source>
        <translation>Line up the printed centre line with the centre of the machine when you load the sheet.</translation>
    </message>
    <message>
        <source>cut_printedDesc2</source>
        <translation>Load the printed sheet straight into the machine, marks first.</translation>
    </message>
    <message>
        <source>cut_printedTips</source>
        <translation>The page is printed with registration marks and a centre line for loading.</translation>
    </message>
    <message>
        <source>cut_printedTips1</source>
        <translation>The page is printed with registration marks; the machine scans them before it cuts.</translation>
    </message>
    <message>
        <source>cut_Printing</source>
        <translation>Printing</translation>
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
        <translation>Title</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Content</translation>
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
    <name>Kalvo::KLBubbleWidget</name>
    <message>
        <source>cut_Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLFontCard</name>
    <message>
        <source>cut_CFree</source>
        <translation>Free</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLLineEditInputName</name>
    <message>
        <source>cut_CommClear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>cut_CProjectNameLimit</source>
        <translation>The name can be at most %1 characters long</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLLineEditSearch</name>
    <message>
        <source>cut_CommClear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>cut_CSearch</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLMaskWidgetBase</name>
    <message>
        <source>cut_skip</source>
        <translation>Skip</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLToast</name>
    <message>
        <source>check</source>
        <translation>Check</translation>
    </message>
</context>
<context>
    <name>LayerCtrlFrame</name>
    <message>
        <source>cut_ViewTutorial</source>
        <translation>View the tutorial</translation>
    </message>
    <message>
        <source>cut_ViewTutorials</source>
        <translation>Tutorials</translation>
    </message>
    <message>
        <source>cut_layer</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>cut_colorSync</source>
        <translation>Colour sync</translation>
    </message>
    <message>
        <source>cut_LongPressAndDrag</source>
        <translation>Press and drag an element into another colour</translation>
    </message>
    <message>
        <source>cut_DeleteImage</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>cut_DeleteLayerFromCanvas</source>
        <translation>Delete the selected layers from the canvas</translation>
    </message>
    <message>
        <source>cut_GroupLayers</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>cut_MergeMultipleLayers</source>
        <translation>Group the selected layers into one</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>cut_UngroupLayerMultipleLayers</source>
        <translation>Split the group into its layers</translation>
    </message>
    <message>
        <source>cut_CopyAndPaste</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>cut_CopyLayerToCanvas</source>
        <translation>Duplicate the selected layers on the canvas</translation>
    </message>
    <message>
        <source>cut_Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>cut_UndoPrevious</source>
        <translation>Undo the last step</translation>
    </message>
    <message>
        <source>cut_Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>cut_RedoUndone</source>
        <translation>Redo the step undone</translation>
    </message>
    <message>
        <source>cut_slice</source>
        <translation>Slice</translation>
    </message>
    <message>
        <source>cut_PlaceholderSlice</source>
        <translation>Cut the selected shapes apart where they overlap</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>cut_PlaceholderMerge</source>
        <translation>Combine the selected shapes into one outline</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Attach</translation>
    </message>
    <message>
        <source>cut_PlaceholderAttach</source>
        <translation>Keep the selected layers in place together on the mat</translation>
    </message>
    <message>
        <source>cut_flat</source>
        <translation>Flatten</translation>
    </message>
    <message>
        <source>cut_PlaceholderFlatten</source>
        <translation>Print the selected layers as one picture and cut its outline</translation>
    </message>
    <message>
        <source>cut_Separate</source>
        <translation>Detach</translation>
    </message>
    <message>
        <source>cut_unFlatten</source>
        <translation>Unflatten</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Print then Cut</translation>
    </message>
    <message>
        <source>cut_weld</source>
        <translation>Weld</translation>
    </message>
    <message>
        <source>cut_weld_explain</source>
        <translation>Join the selected shapes into one outline; where they overlap, the lines inside go</translation>
    </message>
    <message>
        <source>cut_unify</source>
        <translation>Unify</translation>
    </message>
    <message>
        <source>cut_unify_explain</source>
        <translation>Make the selected shapes one shape that keeps every outline</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>cut_subtract_explain</source>
        <translation>Cut the upper shapes out of the lowest one</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Intersect</translation>
    </message>
    <message>
        <source>cut_intersect_explain</source>
        <translation>Keep only the part where the selected shapes overlap</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Exclude</translation>
    </message>
    <message>
        <source>cut_differenceSet_explain</source>
        <translation>Keep only the parts where the selected shapes do not overlap</translation>
    </message>
    <message>
        <source>cut_UndoDifferrnce</source>
        <translation>Undo exclude</translation>
    </message>
    <message>
        <source>cut_UndoMerge</source>
        <translation>Undo the merge</translation>
    </message>
    <message>
        <source>cut_mergeLayers</source>
        <translation>Merge layers</translation>
    </message>
    <message>
        <source>cut_UndoUnification</source>
        <translation>Undo unify</translation>
    </message>
    <message>
        <source>cut_UndoSub</source>
        <translation>Undo subtract</translation>
    </message>
    <message>
        <source>cut_UndoIntersect</source>
        <translation>Undo intersect</translation>
    </message>
    <message>
        <source>cut_UndoMultiple</source>
        <translation>Undo merge</translation>
    </message>
</context>
<context>
    <name>LayerCtrlFrameItem</name>
    <message>
        <source>cut_Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>cut_Unhide</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>cut_Drop</source>
        <translation>Drag to another colour</translation>
    </message>
    <message>
        <source>cut_Reeor</source>
        <translation>This layer cannot be made as it is</translation>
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
        <source>cut_sunken</source>
        <translation>Debossing</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Engraving</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Embossing</translation>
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
        <source>cut_NoSupported</source>
        <translation> cannot make this layer</translation>
    </message>
    <message>
        <source>cut_And</source>
        <translation> cannot make </translation>
    </message>
    <message>
        <source>cut_NotMatch</source>
        <translation>. Choose another cut type for this layer.</translation>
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
        <translation>The layer is larger than its mat or print area. It may be at most %1.</translation>
    </message>
    <message>
        <source>cut_SizeLarge</source>
        <translation>The layer is too large</translation>
    </message>
</context>
<context>
    <name>LeftExpandPanel</name>
    <message>
        <source>推荐模版</source>
        <translation>Recommended templates</translation>
    </message>
    <message>
        <source>面板</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>「%1」内容区</source>
        <translation>%1 content</translation>
    </message>
    <message>
        <source>This panel&apos;s content is not available in this version.</source>
        <translation>This panel&apos;s content is not available in this version.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Switch to the cutting mode</source>
        <translation>Switch to the cutting mode</translation>
    </message>
    <message>
        <source>画布</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>Switching to %1 restarts the program in its cutting mode. The label editor closes with its %2 open tabs, and their labels are lost: this version cannot save labels.</source>
        <translation>Switching to %1 restarts the program in its cutting mode. The label editor closes with its %2 open tabs, and their labels are lost: this version cannot save labels.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Close the label editor</source>
        <translation>Close the label editor</translation>
    </message>
    <message>
        <source>The label editor closes, and the labels of its open tabs are lost: this version cannot save labels.</source>
        <translation>The label editor closes, and the labels of its open tabs are lost: this version cannot save labels.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>QuestionPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MakeEditPlateWidget</name>
    <message>
        <source>cut_EditMat</source>
        <translation>Edit mat</translation>
    </message>
    <message>
        <source>cut_EditMaterial</source>
        <translation>Move and turn the objects on this mat.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>MakeHideElementListFrame</name>
    <message>
        <source>cut_HideMaterial</source>
        <translation>Hidden objects</translation>
    </message>
    <message>
        <source>cut_SelectHideMaterial</source>
        <translation>Select the objects to show on the mat again.</translation>
    </message>
    <message>
        <source>cut_Unhide</source>
        <translation>Unhide</translation>
    </message>
</context>
<context>
    <name>MakeMirrorTipFrame</name>
    <message>
        <source>cut_OpenMirror</source>
        <translation>Cutting on iron-on or other reversed material? Turn on Mirror for this mat.</translation>
    </message>
</context>
<context>
    <name>MakePageWindow</name>
    <message>
        <source>cut_CutDataRefused</source>
        <translation>Some shapes on this mat could not be turned into cut data, so nothing of this mat is sent to the machine. Go back to the canvas, check the shapes (their size and place) and press Make again.</translation>
    </message>
    <message>
        <source>cut_CutDataRefusedTitle</source>
        <translation>The mat cannot be cut</translation>
    </message>
    <message>
        <source>cut_NothingToCutTitle</source>
        <translation>Nothing to cut</translation>
    </message>
    <message>
        <source>cut_NothingToCut</source>
        <translation>No shape on this mat has an operation the machine makes: shapes without a cut type are not made. Go back to the canvas, give them a cut type (Cut, Pen, ...) and press Make again.</translation>
    </message>
    <message>
        <source>cut_PressCalibrationNotYet</source>
        <translation>Blade pressure calibration is not available in this version yet. Choose Skip the calibration to cut now.</translation>
    </message>
    <message>
        <source>cut_MatCount</source>
        <translation>Number of mats</translation>
    </message>
    <message>
        <source>cut_NumberOfMake</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>cut_mat_Pad_settings</source>
        <translation>Mat settings</translation>
    </message>
    <message>
        <source>cut_Hidden</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>cut_Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>cut_confirmmat_click</source>
        <translation>Check the mats, then click Next</translation>
    </message>
    <message>
        <source>cut_ConfirmAction</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>cut_UndoOperation</source>
        <translation>The changes on the mats (mirrored mats, hidden, moved or edited elements) will be lost. Go on?</translation>
    </message>
    <message>
        <source>cut_acknowledge</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>No machine connected</translation>
    </message>
    <message>
        <source>cut_machine_disconnected</source>
        <translation>Connect a machine to go on.</translation>
    </message>
    <message>
        <source>cut_NewBeginTip_DeviceDisconnect</source>
        <translation>The tutorial goes on once a machine is connected.</translation>
    </message>
    <message>
        <source>cut_UpgradeReconnect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>cut_exittutorial</source>
        <translation>Leave the tutorial</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_FinePointBlade</source>
        <translation>Fine-Point Blade</translation>
    </message>
    <message>
        <source>cut_DeepPointBlade</source>
        <translation>Deep-Point Blade</translation>
    </message>
    <message>
        <source>cut_KnifeBlade</source>
        <translation>Knife Blade</translation>
    </message>
    <message>
        <source>cut_RotaryBlade</source>
        <translation>Rotary Blade</translation>
    </message>
    <message>
        <source>cut_WavyBlade</source>
        <translation>Wavy Blade</translation>
    </message>
    <message>
        <source>cut_PerforationBlade</source>
        <translation>Perforation Blade</translation>
    </message>
    <message>
        <source>cut_SingleScoringWheel</source>
        <translation>Single Scoring Wheel</translation>
    </message>
    <message>
        <source>cut_DoubleScoringWheel</source>
        <translation>Double Scoring Wheel</translation>
    </message>
    <message>
        <source>cut_EngraveTool</source>
        <translation>Engraving Tool</translation>
    </message>
    <message>
        <source>cut_DebossTool</source>
        <translation>Debossing Tool</translation>
    </message>
    <message>
        <source>cut_blade_seterror</source>
        <translation>Wrong tool in the machine</translation>
    </message>
    <message>
        <source>cut_blade_seterror_guide</source>
        <translation>The machine holds another tool than this pass needs. Put the %1 into the tool holder as shown, then start again.</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>2</source>
        <translation>The machine has changed: the design is made again for it.</translation>
    </message>
    <message>
        <source>cut_machine_notcompatible</source>
        <translation>This machine cannot make the design</translation>
    </message>
    <message>
        <source>cut_machine_notcompatible_explain</source>
        <translation>The design uses a tool this machine does not take. Connect a machine that makes it, or change the tools in the design.</translation>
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
        <translation>Cutting mat length unmathces</translation>
    </message>
    <message>
        <source>cut_cutError1</source>
        <translation>1.Please press the [Load/Unload] button to unload the mat
2.Replace with the %1 mat</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>cut_CheckMat</source>
        <translation>Detecting...</translation>
    </message>
    <message>
        <source>cut_unrecognized_title</source>
        <translation>Blade unrecognized</translation>
    </message>
    <message>
        <source>cut_unrecognized</source>
        <translation>Please check whether a blade is placed in the right fixing clamp.
If so, you can press the blinking [Start] to continue cutting since failing to recognize the blade does not affect cutting.</translation>
    </message>
    <message>
        <source>cut_Reposition</source>
        <translation>Reposition the blade</translation>
    </message>
    <message>
        <source>cut_Presscontinue</source>
        <translation>Press [Start] to continue</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Cutting abnormality detected</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>X-axis motor error</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Y-axis motor error</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Material Error</translation>
    </message>
    <message>
        <source>cut_MaterialMissCentre</source>
        <translation>Make sure the mat is complete, undamaged and placed in correct direction.</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>The machine is malfunctioning and cannot operate normally. Please contact customer service. (Error: Positive blade X-axis has exceeds the limit.)</translation>
    </message>
    <message>
        <source>cut_Cutting_Tips</source>
        <translation>Cutting Tips</translation>
    </message>
    <message>
        <source>cut_Cutting_Content</source>
        <translation>To ensure the best cutting results, please complete the blade pressure calibration first.
If you choose to skip calibration, make sure that:
1.The material is Ferrow brand.
2.The material you are using matches the one selected in the app exactly.</translation>
    </message>
    <message>
        <source>cut_DontTip</source>
        <translation>Don&apos;t show again</translation>
    </message>
    <message>
        <source>cut_Skip_Calibration</source>
        <translation>Skip the calibration</translation>
    </message>
    <message>
        <source>cut_Blade_pressure</source>
        <translation>Blade pressure calibration</translation>
    </message>
    <message>
        <source>cut_unplaced_title</source>
        <translation>Sensor marks on the material undetected.</translation>
    </message>
    <message>
        <source>cut_unplaced_printpaper</source>
        <translation>1. Please press [Load/Unload] to remove the cutting mat
2. Print again
If the anomaly persists, please contact customer service.</translation>
    </message>
    <message>
        <source>cut_cutError</source>
        <translation>1. Please press the [Load/Unload] to remove the cutting mat
2. Please clear the material outlet
If the abnormality persists, please contact customer service.</translation>
    </message>
    <message>
        <source>cut_settingOutOfRange</source>
        <translation>The tool&apos;s %1 of %2 is outside what the material and the machine take (%3 to %4), so nothing was sent to the machine.
Please check the material&apos;s settings, then start again.</translation>
    </message>
    <message>
        <source>cut_settingPressure</source>
        <translation>pressure</translation>
    </message>
    <message>
        <source>cut_settingSpeed</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>cut_machineSilent</source>
        <translation>The machine has not reported how the job is going for a long time, so the job was ended.
Check the machine and the cutting mat, then start the job again.</translation>
    </message>
    <message>
        <source>cut_packetRefused</source>
        <translation>The machine did not take part of the job, so the job was ended and nothing more was sent.
Please press [Load/Unload] to remove the cutting mat, then start the job again.</translation>
    </message>
    <message>
        <source>cut_bladeobstacles</source>
        <translation>1. Please press the [Load/Unload] to remove the cutting mat
2. Please restart the machine
If the abnormality persists, please contact customer service.</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>MakePrintSetWidget</name>
    <message>
        <source>cut_Count</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>cut_AddBorder</source>
        <translation>Add a border</translation>
    </message>
    <message>
        <source>cut_UsingSystemDialogs</source>
        <translation>Use the system print dialog</translation>
    </message>
    <message>
        <source>cut_Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>PDF Files (*.pdf);;All Files (*)</translation>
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
        <translation>Basics</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Pen</translation>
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
        <translation>The machine makes nothing of the shapes on this mat (%1). Give them a cut type on the canvas.</translation>
    </message>
    <message>
        <source>cut_NothingToCutTitle</source>
        <translation>Nothing to cut</translation>
    </message>
    <message>
        <source>cut_NoCutType</source>
        <translation>No cut type</translation>
    </message>
    <message>
        <source>cut_mat_stepnumber</source>
        <translation>Mat %1</translation>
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
        <translation>Without mat</translation>
    </message>
    <message>
        <source>cut_OnCardMat</source>
        <translation>On card mat</translation>
    </message>
    <message>
        <source>cut_OnShortPad</source>
        <translation>On short mat</translation>
    </message>
    <message>
        <source>cut_OnLongPad</source>
        <translation>On long mat</translation>
    </message>
    <message>
        <source>cut_onMatGeneral</source>
        <translation>On standard mat</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Cut</translation>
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
        <source>cut_pen</source>
        <translation>Draw</translation>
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
        <source>cut_CutAfterPrint</source>
        <translation>Print then Cut</translation>
    </message>
    <message>
        <source>cut_guide</source>
        <translation>Guide line</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Scoring</translation>
    </message>
    <message>
        <source>cut_Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>cut_middle</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>cut_Thick</source>
        <translation>Thick</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Foil transfer</translation>
    </message>
    <message>
        <source>cut_symbolComma</source>
        <translation>,</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>cut_OperationType</source>
        <translation>Operations</translation>
    </message>
    <message>
        <source>cut_LoadType</source>
        <translation>Load type</translation>
    </message>
    <message>
        <source>cut_MatSize2</source>
        <translation>Mat size</translation>
    </message>
    <message>
        <source>cut_MirrorImage</source>
        <translation>Mirror image</translation>
    </message>
</context>
<context>
    <name>MoveNewPlateWidget</name>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Mat colour</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_New</source>
        <translation>New</translation>
    </message>
</context>
<context>
    <name>MovePlateWidget</name>
    <message>
        <source>cut_MoveObjects</source>
        <translation>Move object</translation>
    </message>
    <message>
        <source>cut_MoveObjects_guide</source>
        <translation>Choose the mat to move the selected object to, or put it on a new mat.</translation>
    </message>
    <message>
        <source>cut_NewPlateColor</source>
        <translation>New mat</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>cut_Current_pad</source>
        <translation>Current mat</translation>
    </message>
    <message>
        <source>cut_UnableMoveToPlate</source>
        <translation>The object cannot be moved to this mat</translation>
    </message>
</context>
<context>
    <name>NewDeviceTipsView</name>
    <message>
        <source>cut_ChangeDevice</source>
        <translation>Change machine</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_NewDevice</source>
        <translation>Another machine was plugged in. Switch to the new machine?</translation>
    </message>
    <message>
        <source>cut_ChangeMachineCurrent</source>
        <translation>Machine in use:</translation>
    </message>
    <message>
        <source>cut_ChangeMachineNew</source>
        <translation>New machine:</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>PlateItem</name>
    <message>
        <source>cut_UnableMoveToPlate</source>
        <translation>The object cannot be moved to this mat</translation>
    </message>
    <message>
        <source>Insert Direction</source>
        <translation>Insert Direction</translation>
    </message>
</context>
<context>
    <name>PlatePushButton</name>
    <message>
        <source>Insert Direction</source>
        <translation>Insert Direction</translation>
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
    <name>PLT_Manager</name>
    <message>
        <source>cut_CutFailed</source>
        <translation>Cutting failed. Please try again.</translation>
    </message>
    <message>
        <source>cut_MatLengthError</source>
        <translation>The mat size is unsuitable. Please replace it with a %1 mat.</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>X-axis motor error</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Y-axis motor error</translation>
    </message>
    <message>
        <source>cut_centerError</source>
        <translation>The material center cannot be detected.</translation>
    </message>
    <message>
        <source>cut_leftRightError</source>
        <translation>The material left or right cannot be detected.</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>The machine is malfunctioning and cannot operate normally. Please contact customer service. (Error: Positive blade X-axis has exceeds the limit.)</translation>
    </message>
    <message>
        <source>cut_otherError</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>ShadowLabel</name>
    <message>
        <source>cut_RotateLayer</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>cut_HideLayer</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>cut_MoveLayer</source>
        <translation>Move to another mat</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>夏日清凉</source>
        <translation>Summer Breeze</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>新建画布</source>
        <translation>New canvas</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ToolBarItem</name>
    <message>
        <source>cut_NoCutType</source>
        <translation>No cut type</translation>
    </message>
    <message>
        <source>cut_AlignNeedsTwoShapes</source>
        <translation>Select two or more shapes to align them.</translation>
    </message>
    <message>
        <source>cut_DefaultFontName</source>
        <translation>Default font</translation>
    </message>
    <message>
        <source>cut_OperateType</source>
        <translation>Cut type</translation>
    </message>
    <message>
        <source>cut_Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>cut_Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>cut_Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>cut_LeftAlign_win</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>cut_canvas_tool_align_center</source>
        <translation>Align centre</translation>
    </message>
    <message>
        <source>cut_RightAlign_win</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>cut_FontSize</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>cut_fontKerning</source>
        <translation>Letter spacing</translation>
    </message>
    <message>
        <source>cut_FontStyle</source>
        <translation>Font style</translation>
    </message>
    <message>
        <source>cut_lineSpace</source>
        <translation>Line spacing</translation>
    </message>
    <message>
        <source>cut_curve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>cut_Simple_Select_All</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>cut_SelectAllObject</source>
        <translation>Select all objects</translation>
    </message>
    <message>
        <source>cut_MoveUp</source>
        <translation>Bring forward</translation>
    </message>
    <message>
        <source>cut_MoveDown</source>
        <translation>Send backward</translation>
    </message>
    <message>
        <source>cut_MoveUpSelectObject</source>
        <translation>Move the selection up</translation>
    </message>
    <message>
        <source>cut_MoveDownSelectObject</source>
        <translation>Move the selection down</translation>
    </message>
    <message>
        <source>cut_Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>cut_elementAlignment</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>cut_FlipSelectObject</source>
        <translation>Flip the selection</translation>
    </message>
    <message>
        <source>cut_SetSelectObjectAlign</source>
        <translation>Align the selection</translation>
    </message>
    <message>
        <source>cut_Combo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>cut_rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>cut_ComboMultipleObject</source>
        <translation>Group objects</translation>
    </message>
    <message>
        <source>cut_DeselectAll</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>cut_canvas_tool_deselectall</source>
        <translation>Deselect all objects</translation>
    </message>
    <message>
        <source>cut_warp</source>
        <translation>Warp</translation>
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
        <translation>Width</translation>
    </message>
    <message>
        <source>cut_height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>cut_SwitchToUnlock</source>
        <translation>Unlock proportions</translation>
    </message>
    <message>
        <source>cut_XAxisLocation</source>
        <translation>X position</translation>
    </message>
    <message>
        <source>cut_YAxisLocation</source>
        <translation>Y position</translation>
    </message>
    <message>
        <source>cut_SwitchToLock</source>
        <translation>Lock proportions</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Foil transfer</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Cut</translation>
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
        <source>cut_pen</source>
        <translation>Draw</translation>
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
        <source>cut_PrintThenCut</source>
        <translation>Print then Cut</translation>
    </message>
    <message>
        <source>cut_guide</source>
        <translation>Guide line</translation>
    </message>
    <message>
        <source>cut_Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>cut_middle</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>cut_Thick</source>
        <translation>Thick</translation>
    </message>
    <message>
        <source>cut_Draw</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>cut_MoveUpOne</source>
        <translation>Bring forward</translation>
    </message>
    <message>
        <source>cut_MoveToFront</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>cut_MoveDownOne</source>
        <translation>Send backward</translation>
    </message>
    <message>
        <source>cut_SendToBack</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>cut_FlipHorizontally</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>cut_FlipVertically</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>cut_LeftAlign</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>cut_HorizontalCenter</source>
        <translation>Centre horizontally</translation>
    </message>
    <message>
        <source>cut_RightAlign</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>cut_alignVerTop</source>
        <translation>Align top</translation>
    </message>
    <message>
        <source>cut_VerticallyCenter</source>
        <translation>Centre vertically</translation>
    </message>
    <message>
        <source>cut_AlignVerticalBottom</source>
        <translation>Align bottom</translation>
    </message>
    <message>
        <source>cut_LeftCenter</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>cut_HorizontalDistribution</source>
        <translation>Distribute horizontally</translation>
    </message>
    <message>
        <source>cut_VerticalDistribution</source>
        <translation>Distribute vertically</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Scoring</translation>
    </message>
    <message>
        <source>cut_NoSetProperties</source>
        <translation>No colour to set for this cut type</translation>
    </message>
    <message>
        <source>cut_ModifyMaterialColor</source>
        <translation>Change the material colour</translation>
    </message>
    <message>
        <source>cut_ModifyPenProperties</source>
        <translation>Change the pen</translation>
    </message>
    <message>
        <source>cut_NoSetMultiObjectProperties</source>
        <translation>Objects of several kinds are selected</translation>
    </message>
    <message>
        <source>cut_MultiOperation</source>
        <translation>Several</translation>
    </message>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Material colour</translation>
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
        <translation>Save</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>制作</source>
        <translation>Make</translation>
    </message>
</context>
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
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Upgrade later</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Upgrade now</translation>
    </message>
    <message>
        <source>cut_btFwUpdate</source>
        <translation>Bluetooth module update</translation>
    </message>
    <message>
        <source>cut_btFwUpdateDesc</source>
        <translation>A new version of the machine&apos;s Bluetooth module is available. Keep the machine on and connected during the update.</translation>
    </message>
</context>
<context>
    <name>UpgradeMsgBox</name>
    <message>
        <source>cut_Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>cut_UpdateFailedTitle</source>
        <translation>Upgrade failed</translation>
    </message>
    <message>
        <source>cut_UpgradeFailed</source>
        <translation>The firmware could not be upgraded. Check the connection and try again, or see the help centre.</translation>
    </message>
    <message>
        <source>cut_aboutferrow_upgrade_success</source>
        <translation>Upgrade complete</translation>
    </message>
    <message>
        <source>cut_btFwUpdateComplete</source>
        <translation>The Bluetooth module was updated.</translation>
    </message>
</context>
<context>
    <name>UpgradeProcess</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_DonotDisconnect</source>
        <translation>Do not disconnect or switch off the machine during the upgrade.</translation>
    </message>
    <message>
        <source>cut_btFwUpdate</source>
        <translation>Bluetooth module update</translation>
    </message>
</context>
<context>
    <name>UpgradeProcessView</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>cut_DonotDisconnect</source>
        <translation>Do not disconnect or switch off the machine during the upgrade.</translation>
    </message>
    <message>
        <source>cut_FirmwareUpgrade</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <source>cut_Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>cut_UpdateFailedTitle</source>
        <translation>Upgrade failed</translation>
    </message>
    <message>
        <source>cut_UpgradeFailed</source>
        <translation>The firmware could not be upgraded. Check the connection and try again, or see the help centre.</translation>
    </message>
    <message>
        <source>cut_aboutferrow_upgrade_success</source>
        <translation>Upgrade complete</translation>
    </message>
    <message>
        <source>cut_firmware_upgrade_success</source>
        <translation>The machine firmware was upgraded. The machine restarts; connect it again to go on.</translation>
    </message>
</context>
<context>
    <name>UpgradeFiles</name>
    <message>
        <source>cut_UpdateWithoutChecksum</source>
        <translation>The offered update was refused: it names no valid checksum to check its file by. Nothing was downloaded or installed.</translation>
    </message>
</context>
<context>
    <name>UploadCanvasView</name>
    <message>
        <source>cut_showOriginal</source>
        <translation>View original</translation>
    </message>
    <message>
        <source>cut_zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>cut_zoomOut</source>
        <translation>Zoom out</translation>
    </message>
</context>
<context>
    <name>UploadLayerPageView</name>
    <message>
        <source>cut_Single</source>
        <translation>Single layer</translation>
    </message>
    <message>
        <source>cut_Multi</source>
        <translation>Multiple layers</translation>
    </message>
    <message>
        <source>cut_layer</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Loading</translation>
    </message>
</context>
<context>
    <name>UploadPageView</name>
    <message>
        <source>cut_UploadImage</source>
        <translation>Upload image</translation>
    </message>
    <message>
        <source>cut_HereAdd</source>
        <translation>choose a file</translation>
    </message>
    <message>
        <source>cut_DragImgTo</source>
        <translation>Drag a picture here or </translation>
    </message>
    <message>
        <source>cut_Types</source>
        <translation>SVG, PNG, JPG, JPEG, BMP, GIF and HEIC pictures</translation>
    </message>
    <message>
        <source>cut_SelectUnsupportedType</source>
        <translation>This file type is not supported, </translation>
    </message>
    <message>
        <source>&lt;a href='action://blueText' style='color: #23D0D8; text-decoration: underline;'&gt;%1&lt;/a&gt;</source>
        <translation>&lt;a href='action://blueText' style='color: #23D0D8; text-decoration: underline;'&gt;%1&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>UploadPageWindow</name>
    <message>
        <source>cut_Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>cut_Pre</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>cut_upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>cut_ImageMode</source>
        <translation>Leave the upload? The picture and its edits are not kept.</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>cut_UploadImageSuccess</source>
        <translation>The image was saved</translation>
    </message>
    <message>
        <source>cut_UploadImageFailed</source>
        <translation>The image could not be saved</translation>
    </message>
    <message>
        <source>cut_UploadSettingsCtx</source>
        <translation>Where should uploaded images be kept? You can change this later in the settings.</translation>
    </message>
    <message>
        <source>cut_SaveDevice</source>
        <translation>On this computer</translation>
    </message>
    <message>
        <source>cut_SaveCloud</source>
        <translation>In the cloud library</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>cut_UploadSettings</source>
        <translation>Upload settings</translation>
    </message>
</context>
<context>
    <name>UploadSavePageView</name>
    <message>
        <source>cut_PleaseEnter</source>
        <translation>Please enter a name</translation>
    </message>
    <message>
        <source>cut_ImageName</source>
        <translation>Image name</translation>
    </message>
    <message>
        <source>cut_NameEmpty</source>
        <translation>Please enter a name first</translation>
    </message>
</context>
<context>
    <name>UploadToast</name>
    <message>
        <source>cut_EffectGenerating</source>
        <translation type="vanished">Generating the effect…</translation>
    </message>
</context>
<context>
    <name>UpperBar</name>
    <message>
        <source>cut_ImportSvg</source>
        <translation>Import SVG</translation>
    </message>
    <message>
        <source>cut_PhraseUpload</source>
        <translation>Upload phrase</translation>
    </message>
    <message>
        <source>cut_ProjectUpload</source>
        <translation>Upload project</translation>
    </message>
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
    <name>View_MainWindow</name>
    <message>
        <source>cut_begindesign</source>
        <translation>Start your design with these tools</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Open file...</translation>
    </message>
    <message>
        <source>cut_RenameLayer</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>cut_EditText</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>cut_Combo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>cut_Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>cut_Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>cut_Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>cut_CopyAndPaste</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>cut_MoveToFront</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>cut_MoveUp</source>
        <translation>Bring forward</translation>
    </message>
    <message>
        <source>cut_MoveDown</source>
        <translation>Send backward</translation>
    </message>
    <message>
        <source>cut_SendToBack</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>cut_slice</source>
        <translation>Slice</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Attach</translation>
    </message>
    <message>
        <source>cut_unAttach</source>
        <translation>Detach</translation>
    </message>
    <message>
        <source>cut_flatten</source>
        <translation>Flatten</translation>
    </message>
    <message>
        <source>cut_unFlatten</source>
        <translation>Unflatten</translation>
    </message>
    <message>
        <source>cut_weld</source>
        <translation>Weld</translation>
    </message>
    <message>
        <source>cut_unify</source>
        <translation>Unify</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Intersect</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Difference set</translation>
    </message>
    <message>
        <source>cut_weld_explain</source>
        <translation>Joins the selected shapes into one outline; overlapping cut lines are removed.</translation>
    </message>
    <message>
        <source>cut_unify_explain</source>
        <translation>Makes the selected shapes one shape that keeps every outline.</translation>
    </message>
    <message>
        <source>cut_subtract_explain</source>
        <translation>Cuts the upper shapes out of the bottom shape.</translation>
    </message>
    <message>
        <source>cut_intersect_explain</source>
        <translation>Keeps only the area where all selected shapes overlap.</translation>
    </message>
    <message>
        <source>cut_differenceSet_explain</source>
        <translation>Removes the areas where the selected shapes overlap and keeps the rest.</translation>
    </message>
    <message>
        <source>cut_UndoDifferrnce</source>
        <translation>Undo difference set</translation>
    </message>
    <message>
        <source>cut_UndoMerge</source>
        <translation>Undo merge</translation>
    </message>
    <message>
        <source>cut_mergeLayers</source>
        <translation>Merge layers</translation>
    </message>
    <message>
        <source>cut_AddError</source>
        <translation>Adding to the canvas failed</translation>
    </message>
    <message>
        <source>cut_UndoUnification</source>
        <translation>Undo unify</translation>
    </message>
    <message>
        <source>cut_UndoSub</source>
        <translation>Undo subtract</translation>
    </message>
    <message>
        <source>cut_UndoIntersect</source>
        <translation>Undo intersect</translation>
    </message>
    <message>
        <source>cut_UndoMultiple</source>
        <translation>Undo combine</translation>
    </message>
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
    <message>
        <source>cut_NetworkError</source>
        <translation>Network error. Check the connection and try again.</translation>
    </message>
    <message>
        <source>cut_RenameSuccess</source>
        <translation>Renamed</translation>
    </message>
</context>
<context>
    <name>View_Menu_Frame</name>
    <message>
        <source>cut_New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>cut_Project</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>cut_Shape</source>
        <translation>Shapes</translation>
    </message>
    <message>
        <source>cut_Image</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>cut_Phrase</source>
        <translation>Phrases</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>cut_Upload</source>
        <translation>Upload</translation>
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
        <translation>Smaller distance</translation>
    </message>
    <message>
        <source>cut_OffsetLarger</source>
        <translation>Larger distance</translation>
    </message>
    <message>
        <source>cut_OffsetNeedsDistance</source>
        <translation>Choose a distance other than 0 to make an offset</translation>
    </message>
    <message>
        <source>cut_distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_Corner</source>
        <translation>Corners</translation>
    </message>
    <message>
        <source>cut_Welding</source>
        <translation>Weld outlines</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Apply</source>
        <translation>Apply</translation>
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
        <translation>The new version was downloaded and checked. Install it from:</translation>
    </message>
</context>
<context>
    <name>SubBridge</name>
    <message>
        <source>cut_NetworkError</source>
        <translation>Network error. Check the connection and try again.</translation>
    </message>
    <message>
        <source>cut_ServerReplyUnreadable</source>
        <translation>The server&apos;s answer could not be read. Please try again.</translation>
    </message>
    <message>
        <source>cut_ProviderSignInNotSet</source>
        <translation>Signing in with this account provider is not set up</translation>
    </message>
    <message>
        <source>cut_AgreementNotAvailable</source>
        <translation>The agreement pages are not available in this version yet</translation>
    </message>
    <message>
        <source>cut_NoAccountService</source>
        <translation>No account service is set up. Ferrow works on this computer without an account.</translation>
    </message>
    <message>
        <source>cut_AccountServiceNotSecure</source>
        <translation>The account service's address is not secure (https), so nothing was sent.</translation>
    </message>
    <message>
        <source>cut_ServiceReplyUnclear</source>
        <translation>The account service's answer could not be read. Try again later.</translation>
    </message>
    <message>
        <source>cut_ServiceRefused</source>
        <translation>The account service refused the request (code %1).</translation>
    </message>
    <message>
        <source>cut_PasswordResetDone</source>
        <translation>Your password has been reset. Log in with the new password.</translation>
    </message>
</context>
<context>
    <name>klSubWinManager</name>
    <message>
        <source>cut_CalibrationNotAvailable</source>
        <translation>Blade-pressure calibration is not available in this version yet</translation>
    </message>
    <message>
        <source>cut_SignInNotAvailable</source>
        <translation>Signing in is not available in this version yet</translation>
    </message>
    <message>
        <source>cut_CaptchaNotLoaded</source>
        <translation>The security check could not be loaded, so no code was sent. Check the connection and try again.</translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <source>最近使用</source>
        <translation>Recently used</translation>
    </message>
    <message>
        <source>推荐色</source>
        <translation>Recommended</translation>
    </message>
</context>
<context>
    <name>FontPickerPopup</name>
    <message>
        <source>加载中…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Loading failed</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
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
        <translation>Image</translation>
    </message>
    <message>
        <source>Image loaded</source>
        <translation>Image loaded</translation>
    </message>
    <message>
        <source>No image loaded</source>
        <translation>No image loaded</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Contain</source>
        <translation>Contain</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>SVG Shape</source>
        <translation>SVG Shape</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Border width</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>SVG shape</source>
        <translation>SVG shape</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Choosing a picture is not available in this version.</source>
        <translation>Choosing a picture is not available in this version.</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Fill color</translation>
    </message>
    <message>
        <source>Select fill color</source>
        <translation>Select fill color</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Border color</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Corner radius</translation>
    </message>
    <message>
        <source>Shape type</source>
        <translation>Shape type</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rounded Rect</source>
        <translation>Rounded Rect</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Corner radius</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Fill color</translation>
    </message>
    <message>
        <source>Select SVG fill color</source>
        <translation>Select SVG fill color</translation>
    </message>
    <message>
        <source>Image Fill</source>
        <translation>Image Fill</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Use Image Fill</source>
        <translation>Use Image Fill</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Border color</translation>
    </message>
    <message>
        <source>Select SVG border color</source>
        <translation>Select SVG border color</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Border width</translation>
    </message>
    <message>
        <source>Dashed Border</source>
        <translation>Dashed Border</translation>
    </message>
</context>
<context>
    <name>SettingsCard</name>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>暂不支持选择图片</source>
        <translation>Choosing a picture is not available yet</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>出血线</source>
        <translation>Bleed lines</translation>
    </message>
    <message>
        <source>Select paper color</source>
        <translation>Select paper color</translation>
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
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Align left</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Align centre</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Align right</translation>
    </message>
    <message>
        <source>字间距</source>
        <translation>Letter spacing</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Line spacing</translation>
    </message>
    <message>
        <source>特效</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>背景大小</source>
        <translation>Outline size</translation>
    </message>
</context>
<context>
    <name>CaliBridge</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Disconnect machine</translation>
    </message>
    <message>
        <source>cut_Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>cut_MatLengthError</source>
        <translation>The loaded mat does not match. Load a mat with a cutting area of %1.</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Material Error</translation>
    </message>
    <message>
        <source>cut_Prompt</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>X-axis motor error</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>The machine is malfunctioning and cannot operate normally. Please contact customer service. (Error: Positive blade X-axis has exceeds the limit.)</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Y-axis motor error</translation>
    </message>
    <message>
        <source>cut_calibration_disconnect</source>
        <translation>The machine was disconnected during calibration. Reconnect it to go on.</translation>
    </message>
    <message>
        <source>cut_calibration_exit_prompt</source>
        <translation>The calibration is not finished. Exit anyway?</translation>
    </message>
    <message>
        <source>cut_centerError</source>
        <translation>The mat sensor found no mat in the centre. Check the mat and load it again.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_continueAlign</source>
        <translation>Go on</translation>
    </message>
    <message>
        <source>cut_continue_calibration</source>
        <translation>Go on calibrating</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Cutting abnormality detected</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>in</translation>
    </message>
    <message>
        <source>cut_incompatible_calibration</source>
        <translation>%1 does not support this calibration. Connect a supported machine.</translation>
    </message>
    <message>
        <source>cut_incompatible_calibration_title</source>
        <translation>Machine not supported</translation>
    </message>
    <message>
        <source>cut_leftRightError</source>
        <translation>The mat is not straight between the left and right guides. Load it again.</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>Cutting mat length unmathces</translation>
    </message>
    <message>
        <source>cut_skipAlign_content</source>
        <translation>Without the alignment frame the machine may miss the print. Skip it?</translation>
    </message>
    <message>
        <source>cut_skipAlign_title</source>
        <translation>Skip the alignment frame?</translation>
    </message>
    <message>
        <source>cut_calibrationPressureOutOfRange</source>
        <translation>A calibration pressure of %1 is outside what the machine takes (0 to %2), so nothing was sent to the machine. Please check the material&apos;s pressure settings.</translation>
    </message>
</context>
<context>
    <name>Calication</name>
    <message>
        <source>cut_ConsumableOnly</source>
        <translation>Only for %1</translation>
    </message>
</context>
<context>
    <name>ToastWidget</name>
    <message>
        <source>cut_Check</source>
        <translation>Check</translation>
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
        <translation>Nothing was pasted: a label text holds at most %1 characters.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the copied elements are damaged or too large.</source>
        <translation>Nothing was pasted: the copied elements are damaged or too large.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the label would hold more text than the editor can lay out at once.</source>
        <translation>Nothing was pasted: the label would hold more text than the editor can lay out at once.</translation>
    </message>
    <message>
        <source>The label was not opened: its texts are more than the editor can lay out at once.</source>
        <translation>The label was not opened: its texts are more than the editor can lay out at once.</translation>
    </message>
    <message>
        <source>Some pictures were left out: the pictures of one label hold at most %1 megapixels together.</source>
        <translation>Some pictures were left out: the pictures of one label hold at most %1 megapixels together.</translation>
    </message>
    <message>
        <source>Some pictures were left out: one picture holds at most %1 megapixels.</source>
        <translation>Some pictures were left out: one picture holds at most %1 megapixels.</translation>
    </message>
    <message>
        <source>Some pictures were left out: one picture holds at most %1 megapixels, and the pictures of one label at most %2 megapixels together.</source>
        <translation>Some pictures were left out: one picture holds at most %1 megapixels, and the pictures of one label at most %2 megapixels together.</translation>
    </message>
    <message>
        <source>The label was not opened: it holds more elements than the editor can show at once.</source>
        <translation>The label was not opened: it holds more elements than the editor can show at once.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the label would hold more elements than the editor can show at once.</source>
        <translation>Nothing was pasted: the label would hold more elements than the editor can show at once.</translation>
    </message>
</context>
<context>
    <name>KLLoginMgr</name>
    <message>
        <source>cut_SavedSignInKeyDamaged</source>
        <translation>Your saved sign-in could not be opened: its key file on this computer was damaged and has been kept aside. Log in again.</translation>
    </message>
    <message>
        <source>cut_SavedSignInUnreadable</source>
        <translation>Your saved sign-in could not be opened on this computer. Log in again.</translation>
    </message>
    <message>
        <source>cut_SavedSignInRefused</source>
        <translation>Your saved sign-in was not accepted. Log in again.</translation>
    </message>
    <message>
        <source>cut_SignInNotKept</source>
        <translation>You are signed in, but the sign-in could not be saved on this computer: you will need to log in again at the next start.</translation>
    </message>
    <message>
        <source>cut_AccountServiceNoAnswer</source>
        <translation>the account service did not answer</translation>
    </message>
    <message>
        <source>cut_SavedSignInRetrying</source>
        <translation>Your saved sign-in could not be used yet (%1). Trying again in %2 s.</translation>
    </message>
    <message>
        <source>cut_SavedSignInNotAnswered</source>
        <translation>Your saved sign-in could not be used (%1). Log in now, or it is tried again at the next start.</translation>
    </message>
</context>
<context>
    <name>View_PenBrushWidget</name>
    <message>
        <source>cut_NoPenList</source>
        <translation>No pens listed: the pen list comes from the online service</translation>
    </message>
</context>
<context>
    <name>KLPdfWidget</name>
    <message>
        <source>cut_NoManualAvailable</source>
        <translation>No manual for this machine is available in this version.</translation>
    </message>
</context>
</TS>
