<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AIChatController</name>
    <message>
        <source>cut_Send_failed</source>
        <translation>Échec de l&apos;envoi. Réessayez.</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Découper le contour</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Dessin au stylo</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Imprimer puis découper</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Découpe</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Imprimer puis découper</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>cut_Send_failed2</source>
        <translation>Le service n&apos;a pas pu créer les images. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>cut_styleMismatch</source>
        <translation>Le style ne correspond pas</translation>
    </message>
    <message>
        <source>cut_OutputQuality</source>
        <translation>Qualité d&apos;image insuffisante</translation>
    </message>
    <message>
        <source>cut_AiServiceNotSetUp</source>
        <translation>Le service d&apos;IA n&apos;est pas configuré sur cet ordinateur : aucune image ne peut être créée.</translation>
    </message>
</context>
<context>
    <name>AIChatSendFail</name>
    <message>
        <source>Send failed</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>AlignSetting</name>
    <message>
        <source>cut_setAlignFrame</source>
        <translation>Cadre d&apos;alignement</translation>
    </message>
    <message>
        <source>cut_setAlignFrameDesc</source>
        <translation>Un cadre imprimé aide la machine à repérer l&apos;impression</translation>
    </message>
    <message>
        <source>cut_skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>cut_createAlignFrame</source>
        <translation>Créer le cadre</translation>
    </message>
</context>
<context>
    <name>ChoseConverPageView</name>
    <message>
        <source>cut_convert</source>
        <translation>Comment convertir l&apos;image ?</translation>
    </message>
</context>
<context>
    <name>ConverItem</name>
    <message>
        <source>cut_SingleMulti</source>
        <translation>Un ou plusieurs calques</translation>
    </message>
    <message>
        <source>cut_Separate</source>
        <translation>Séparer l&apos;image en calques de couleur à découper</translation>
    </message>
    <message>
        <source>cut_Flat_image</source>
        <translation>Image à plat</translation>
    </message>
    <message>
        <source>cut_full_color</source>
        <translation>Garder l&apos;image en couleurs pour imprimer puis découper</translation>
    </message>
</context>
<context>
    <name>BuiltInMaterials</name>
    <message>
        <source>cut_Card</source>
        <translation>Carton</translation>
    </message>
    <message>
        <source>cut_CardStock</source>
        <translation>Papier cartonné</translation>
    </message>
    <message>
        <source>cut_CopyPaper</source>
        <translation>Papier d&apos;imprimante</translation>
    </message>
    <message>
        <source>cut_Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>cut_Vinyl</source>
        <translation>Vinyle</translation>
    </message>
</context>
<context>
    <name>CPhraseSaveWidget</name>
    <message>
        <source>cut_UploadPhrase</source>
        <translation>Publier la phrase</translation>
    </message>
    <message>
        <source>cut_PleaseInputPhraseName</source>
        <translation>Saisissez un nom de phrase</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>CProjectUploadWidget</name>
    <message>
        <source>cut_UploadProject</source>
        <translation>Publier le projet</translation>
    </message>
    <message>
        <source>cut_PleaseInputProjectName</source>
        <translation>Saisissez un nom de projet</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>CSVGDocument</name>
    <message>
        <source>cut_group</source>
        <translation>Groupement</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>po</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_offset2</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>cut_canvas_slice_result_null</source>
        <translation>Les formes ne se chevauchent pas : il n&apos;y a rien à trancher.</translation>
    </message>
    <message>
        <source>cut_sliceResult</source>
        <translation>Résultat du tranchage</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Attacher</translation>
    </message>
</context>
<context>
    <name>CSVGParse</name>
    <message>
        <source>cut_warp</source>
        <translation>Déformer</translation>
    </message>
    <message>
        <source>cut_Unify</source>
        <translation>Unifier</translation>
    </message>
    <message>
        <source>cut_weldResult</source>
        <translation>Résultat de la soudure</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Intersection</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>cut_group_noresult</source>
        <translation>Aucun résultat de combinaison. Essayez de déplacer un ou plusieurs calques.</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>cut_ProjectPartlyBuilt</source>
        <translation>%1 éléments n&apos;ont pas pu être placés sur le canevas : leurs valeurs sont hors limites.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CanvasImage</name>
    <message>
        <source>No Image</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>CanvasText</name>
    <message>
        <source>双击输入</source>
        <translation>Double-cliquez pour saisir</translation>
    </message>
    <message>
        <source>A label text holds at most %1 characters.</source>
        <translation>Un texte d&apos;étiquette contient au plus %1 caractères.</translation>
    </message>
</context>
<context>
    <name>CanvasTextArea</name>
    <message>
        <source>双击输入</source>
        <translation>Double-cliquez pour saisir</translation>
    </message>
</context>
<context>
    <name>CanvasToolBar</name>
    <message>
        <source>cut_Operate</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>cut_Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>cut_Layout</source>
        <translation>Disposer</translation>
    </message>
    <message>
        <source>cut_fontSize</source>
        <translation>Taille</translation>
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
        <translation>pouce</translation>
    </message>
    <message>
        <source>Insert Direction</source>
        <translation>Sens d&apos;insertion</translation>
    </message>
    <message>
        <source>缩小画板（%1 滚轮）</source>
        <translation>Zoom arrière (%1 + molette)</translation>
    </message>
    <message>
        <source>放大画板（%1 滚轮）</source>
        <translation>Zoom avant (%1 + molette)</translation>
    </message>
    <message>
        <source>适应屏幕</source>
        <translation>Ajuster à l&apos;écran</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>cut_out</source>
        <translation>Détourer</translation>
    </message>
    <message>
        <source>cut_tailor</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>cut_Auto</source>
        <translation>Détourage automatique</translation>
    </message>
    <message>
        <source>cut_Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>cut_EditPick</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>cut_Erase</source>
        <translation>Effacer</translation>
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
        <translation>Supprime l&apos;arrière-plan automatiquement en une étape</translation>
    </message>
    <message>
        <source>cut_area_remove</source>
        <translation>Cliquez sur une zone pour la supprimer</translation>
    </message>
    <message>
        <source>cut_area_delete</source>
        <translation>Peignez sur les parties à effacer</translation>
    </message>
    <message>
        <source>cut_area_restore</source>
        <translation>Peignez sur les parties à restaurer</translation>
    </message>
    <message>
        <source>cut_Erasersize</source>
        <translation>Taille du pinceau</translation>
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
        <translation>Opacité</translation>
    </message>
</context>
<context>
    <name>ColorWorkbench</name>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Couleur du matériau</translation>
    </message>
</context>
<context>
    <name>ConnectPrinterTipsView</name>
    <message>
        <source>cut_howtoconnect_title</source>
        <translation>Comment connecter une imprimante</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide1</source>
        <translation>Vérifiez que l&apos;imprimante est allumée et configurée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide2</source>
        <translation>Connectez l&apos;imprimante et cet ordinateur au même réseau Wi-Fi.</translation>
    </message>
    <message>
        <source>cut_howtoconnect_guide3</source>
        <translation>Ou reliez l&apos;imprimante à cet ordinateur avec un câble USB.</translation>
    </message>
</context>
<context>
    <name>DeviceConnectionView</name>
    <message>
        <source>cut_HelpCentreNotAvailable</source>
        <translation>Le centre d&apos;aide n&apos;est pas encore disponible dans cette version</translation>
    </message>
    <message>
        <source>cut_NeedHelp</source>
        <translation>Besoin d&apos;aide ? </translation>
    </message>
    <message>
        <source>cut_ContactUS</source>
        <translation>Contactez-nous</translation>
    </message>
    <message>
        <source>cut_noDeviceConnect</source>
        <translation>Machine introuvable ?</translation>
    </message>
    <message>
        <source>cut_Research</source>
        <translation>Rechercher à nouveau</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>cut_CurrentMachineDetails</source>
        <translation>Machine actuelle</translation>
    </message>
    <message>
        <source>cut_CurrentMachineName</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>cut_CurrentMachineMac</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>cut_btFwVersion</source>
        <translation>Module Bluetooth</translation>
    </message>
    <message>
        <source>cut_CurrentMachineFirmwareVer</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>cut_CurrentMachineSN</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>cut_DisconnectMachine</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>cut_NoConnectedMachine</source>
        <translation>Aucune machine connectée</translation>
    </message>
    <message>
        <source>cut_SearchDevice</source>
        <translation>Rechercher des machines</translation>
    </message>
    <message>
        <source>cut_ConnectByUSBOrBth</source>
        <translation>Connecter par USB ou Bluetooth</translation>
    </message>
    <message>
        <source>cut_SearchingDevice</source>
        <translation>Recherche de machines</translation>
    </message>
    <message>
        <source>cut_SearchFailed</source>
        <translation>Aucune machine trouvée</translation>
    </message>
    <message>
        <source>cut_MakeSurePowerOn</source>
        <translation>Vérifiez que la machine est allumée</translation>
    </message>
    <message>
        <source>cut_USBConnect</source>
        <translation>Connexion USB</translation>
    </message>
    <message>
        <source>cut_MakeSureConnectLine</source>
        <translation>Vérifiez que le câble USB est branché aux deux extrémités</translation>
    </message>
    <message>
        <source>cut_BluetoothConnect</source>
        <translation>Connexion Bluetooth</translation>
    </message>
    <message>
        <source>cut_MakeSureTurnOnBth</source>
        <translation>Vérifiez que le Bluetooth est activé sur la machine et sur cet ordinateur</translation>
    </message>
    <message>
        <source>cut_MakeSureVeryClose</source>
        <translation>Gardez la machine près de cet ordinateur</translation>
    </message>
    <message>
        <source>cut_DeviceMatch</source>
        <translation>Vérifiez que la machine correspond à ce programme et que le système autorise l&apos;accès Bluetooth</translation>
    </message>
    <message>
        <source>cut_NotWorkAbove</source>
        <translation>Rien de tout cela n&apos;a aidé ?</translation>
    </message>
    <message>
        <source>cut_ConnectFailed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>cut_FoundDevices</source>
        <translation>Machines trouvées</translation>
    </message>
    <message>
        <source>cut_BluetoothNotOpen</source>
        <translation>Le Bluetooth est désactivé</translation>
    </message>
    <message>
        <source>cut_TurnOnBluetooth</source>
        <translation>Activez le Bluetooth sur cet ordinateur, puis relancez la recherche</translation>
    </message>
    <message>
        <source>DeviceConnectionView</source>
        <translation>Connecter une machine</translation>
    </message>
    <message>
        <source>cut_MachineNotAnswering</source>
        <translation>La machine n&apos;a pas répondu comme une machine T6, T7 ou T8. Vérifiez qu&apos;il s&apos;agit de l&apos;une d&apos;elles et qu&apos;elle est allumée, ou choisissez une autre machine : Rechercher à nouveau liste les machines trouvées.</translation>
    </message>
</context>
<context>
    <name>DeviceStatusTipsView</name>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Déconnecter la machine</translation>
    </message>
    <message>
        <source>cut_machine_disconnection_confirm</source>
        <translation>Déconnecter la machine arrête la réalisation en cours. La déconnecter ?</translation>
    </message>
    <message>
        <source>cut_ConfirmDisconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>cut_ContinueToMake</source>
        <translation>Continuer la réalisation</translation>
    </message>
    <message>
        <source>cut_connect_device</source>
        <translation>La machine a été déconnectée. Reconnectez-la pour continuer.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Reconnecter</translation>
    </message>
    <message>
        <source>cut_machine_incompatible</source>
        <translation>La machine ne correspond pas</translation>
    </message>
    <message>
        <source>cut_newmachine_incompatible</source>
        <translation>La %1 qui vient d&apos;être connectée ne correspond pas au matériau choisi pour la %2. Reconnectez la %2, ou continuez avec la %1 et choisissez à nouveau le matériau.</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>cut_Prompt</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>cut_ChangeDeviceMake</source>
        <translation>Connecter une autre machine arrête la réalisation en cours. Changer de machine ?</translation>
    </message>
    <message>
        <source>cut_ConfirmChange</source>
        <translation>Changer de machine</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>cut_newmachine_incompatible2</source>
        <translation>La %1 qui vient d&apos;être connectée ne correspond pas au design préparé pour la %2. Reconnectez la %2, ou continuez avec la %1 et préparez à nouveau le design.</translation>
    </message>
    <message>
        <source>cut_not_reconnect</source>
        <translation>Continuer avec cette machine</translation>
    </message>
    <message>
        <source>cut_exittutorial</source>
        <translation>Quitter le tutoriel</translation>
    </message>
</context>
<context>
    <name>Dll_Dialog</name>
    <message>
        <source>最小化</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>EditorTabPage</name>
    <message>
        <source>模板</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>元素</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>AI功能</source>
        <translation>Outils IA</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>我的项目</source>
        <translation>Mes projets</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Réaliser</translation>
    </message>
    <message>
        <source>%1 is not available in this version.</source>
        <translation>%1 n&apos;est pas disponible dans cette version.</translation>
    </message>
</context>
<context>
    <name>EditorView</name>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>image (*.png *.jpg *.bmp);;All(*.*)</source>
        <translation>Images (*.png *.jpg *.bmp);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>新文件</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>new file</source>
        <translation>Nouveau fichier</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeView</name>
    <message>
        <source>cut_Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>cut_FoundFirmwareForce</source>
        <translation>Une mise à jour obligatoire du micrologiciel est disponible pour votre machine. Mettez-la à jour maintenant pour continuer à l&apos;utiliser.</translation>
    </message>
    <message>
        <source>cut_FoundFirmwareOptional</source>
        <translation>Un nouveau micrologiciel est disponible pour votre machine. Gardez la machine connectée et sous tension pendant la mise à jour.</translation>
    </message>
    <message>
        <source>cut_LatestVersion</source>
        <translation>Dernière version</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Mettre à jour plus tard</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Mettre à jour maintenant</translation>
    </message>
</context>
<context>
    <name>FontFileService</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Erreur réseau. Vérifiez vos paramètres réseau.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Échec du chargement. Réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>FontMaterialApi</name>
    <message>
        <source>网络异常，请检查网络设置</source>
        <translation>Erreur réseau. Vérifiez vos paramètres réseau.</translation>
    </message>
    <message>
        <source>加载失败，请稍后重试</source>
        <translation>Échec du chargement. Réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>FoundPrinterView</name>
    <message>
        <source>cut_NotFoundPrinterTitle</source>
        <translation>Aucune imprimante trouvée</translation>
    </message>
    <message>
        <source>cut_NotFoundPrinterDesc</source>
        <translation>Vérifiez que l&apos;imprimante est allumée et connectée, puis relancez la recherche.</translation>
    </message>
    <message>
        <source>cut_searchAgain</source>
        <translation>Rechercher à nouveau</translation>
    </message>
    <message>
        <source>cut_connectprinter_searching</source>
        <translation>Recherche d&apos;imprimantes...</translation>
    </message>
</context>
<context>
    <name>ImageDetailItem</name>
    <message>
        <source>cut_AddToCanvas</source>
        <translation>Ajouter au canevas</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ImageDetailWidget</name>
    <message>
        <source>cut_DeleteImage</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
    <message>
        <source>cut_AddCanvas</source>
        <translation>Ajouter au canevas</translation>
    </message>
    <message>
        <source>cut_CopyId</source>
        <translation>%1 copié</translation>
    </message>
</context>
<context>
    <name>ImageEditPageView</name>
    <message>
        <source>cut_ReplaceImage</source>
        <translation>Remplacer l&apos;image</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>cut_ReplaceModifiedImage</source>
        <translation>Remplacer l&apos;image annule vos modifications. La remplacer ?</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>cut_EffectGenerating</source>
        <translation>Suppression de l&apos;arrière-plan…</translation>
    </message>
</context>
<context>
    <name>ImageFilterPageView</name>
    <message>
        <source>Sign in to see the pictures you keep in the cloud library.</source>
        <translation>Connectez-vous pour voir les images de votre bibliothèque dans le cloud.</translation>
    </message>
    <message>
        <source>No cloud service is set up, so the cloud library cannot be listed.</source>
        <translation>Aucun service cloud n&apos;est configuré : la bibliothèque dans le cloud ne peut pas être affichée.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: %1</source>
        <translation>Impossible d&apos;afficher la bibliothèque dans le cloud : %1</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server&apos;s answer could not be read.</source>
        <translation>Impossible d&apos;afficher la bibliothèque dans le cloud : la réponse du serveur est illisible.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server refused.</source>
        <translation>Impossible d&apos;afficher la bibliothèque dans le cloud : le serveur a refusé la demande.</translation>
    </message>
    <message>
        <source>The cloud library could not be listed: the server refused (%1).</source>
        <translation>Impossible d&apos;afficher la bibliothèque dans le cloud : le serveur a refusé la demande (%1).</translation>
    </message>
    <message>
        <source>cut_Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>cut_UploadedImages</source>
        <translation>Images importées</translation>
    </message>
    <message>
        <source>cut_DataEmpty</source>
        <translation>Rien pour l&apos;instant</translation>
    </message>
    <message>
        <source>cut_AddError</source>
        <translation>L&apos;image n&apos;a pas pu être ajoutée au canevas</translation>
    </message>
    <message>
        <source>cut_AddToCanvasSuccess</source>
        <translation>Ajoutée au canevas</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>cut_DeleteUploadedTip</source>
        <translation>Supprimer cette image de la bibliothèque ?</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>cut_DeleteFailed</source>
        <translation>L&apos;image n&apos;a pas pu être supprimée</translation>
    </message>
    <message>
        <source>cut_filei_ssues</source>
        <translation>Le fichier n&apos;a pas pu être lu. Vérifiez-le et réessayez.</translation>
    </message>
    <message>
        <source>cut_Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>cut_DeleSuccess</source>
        <translation>Supprimée</translation>
    </message>
    <message>
        <source>cut_NetworkError</source>
        <translation>Erreur réseau, réessayez</translation>
    </message>
    <message>
        <source>cut_Upload_failed</source>
        <translation>Échec de l&apos;importation</translation>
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
        <translation>Le fichier image est endommagé : une partie de l&apos;image manque.</translation>
    </message>
    <message>
        <source>The automatic cut-out service is not set up.</source>
        <translation>Le service de détourage automatique n&apos;est pas configuré.</translation>
    </message>
    <message>
        <source>cut_LoadingImgFailed</source>
        <translation>L&apos;image n&apos;a pas pu être chargée</translation>
    </message>
    <message>
        <source>cut_NetworkAbnormality</source>
        <translation>Erreur réseau, vérifiez votre connexion</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Échec de la conversion</translation>
    </message>
</context>
<context>
    <name>ItemWarnFrame</name>
    <message>
        <source>cut_ChangePage</source>
        <translation>Modifier les réglages</translation>
    </message>
    <message>
        <source>cut_AutoAdjust</source>
        <translation>Ajuster automatiquement</translation>
    </message>
</context>
<context>
    <name>KLCalibraWarningWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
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
        <translation>formes sans type de découpe</translation>
    </message>
    <message>
        <source>cut_NothingToContinue</source>
        <translation>Il n&apos;y a pas encore de design à reprendre.</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Sans titre*</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>po</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>语言更新中...</source>
        <translation>Mise à jour de la langue...</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>cut_NotDeal</source>
        <translation>Traitement impossible</translation>
    </message>
    <message>
        <source>cut_ErrOperType</source>
        <translation>Ce tapis ne peut pas réaliser : %1</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Imprimer puis découper</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Découpe ondulée</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforation</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Gaufrage</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Débossage</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Gravure</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Transfert de feuille</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Rainurage</translation>
    </message>
    <message>
        <source>cut_print_mat_size</source>
        <translation>Le papier imprimé ne convient pas à ce tapis</translation>
    </message>
    <message>
        <source>cut_LengthExceeds</source>
        <translation>Le design est trop long pour ce tapis</translation>
    </message>
    <message>
        <source>cut_WidthExceeds</source>
        <translation>Le design est trop large pour ce tapis</translation>
    </message>
    <message>
        <source>cut_checkProject</source>
        <translation>Tous les éléments sont masqués ou sont des repères. Affichez un élément pour le réaliser.</translation>
    </message>
    <message>
        <source>cut_SizeLarge</source>
        <translation>Le design est plus grand que le tapis</translation>
    </message>
    <message>
        <source>cut_AdjustMaterial</source>
        <translation>Adaptez le design à la zone utile du tapis : </translation>
    </message>
    <message>
        <source>cut_UnSupTypeTitle</source>
        <translation>Opérations que cette machine ne sait pas réaliser</translation>
    </message>
    <message>
        <source>cut_UnSupTypeTips</source>
        <translation>Cette machine ne sait pas réaliser certaines opérations du design. Continuer avec des découpes simples à la place ?</translation>
    </message>
    <message>
        <source>cut_ContinueToMake</source>
        <translation>Continuer la réalisation</translation>
    </message>
    <message>
        <source>cut_UpgradeReconnect</source>
        <translation>Mettre à jour ou reconnecter</translation>
    </message>
    <message>
        <source>上传短语失败，请重试</source>
        <translation>Échec de la publication de la phrase, réessayez</translation>
    </message>
    <message>
        <source>cut_ProjectSaveFailed</source>
        <translation>Le projet n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>项目上传失败，请重试</source>
        <translation>Échec de la publication du projet, réessayez</translation>
    </message>
    <message>
        <source>cut_NetworkAbnormality</source>
        <translation>Erreur réseau, vérifiez votre connexion et réessayez</translation>
    </message>
    <message>
        <source>短语上传成功</source>
        <translation>Phrase publiée</translation>
    </message>
    <message>
        <source>项目上传成功</source>
        <translation>Projet publié</translation>
    </message>
    <message>
        <source>短语上传失败，请重试</source>
        <translation>Échec de la publication de la phrase, réessayez</translation>
    </message>
    <message>
        <source>cut_ProjectSaveToCloud</source>
        <translation>Projet enregistré dans le cloud</translation>
    </message>
    <message>
        <source>cut_ProjectSaveToLocal</source>
        <translation>Projet enregistré sur cet ordinateur</translation>
    </message>
    <message>
        <source>cut_ProjectPartlyRead</source>
        <translation>Une partie de ce projet est endommagée : %1 de ses %2 éléments ont été ouverts.</translation>
    </message>
    <message>
        <source>cut_ProjectUnreadable</source>
        <translation>Impossible d&apos;ouvrir ce projet : son fichier est endommagé.</translation>
    </message>
    <message>
        <source>cut_ProjectUnreadableTitle</source>
        <translation>Projet endommagé</translation>
    </message>
    <message>
        <source>cut_ProjectOpenPreviousCopy</source>
        <translation>Le fichier de ce projet est endommagé et ne peut pas être ouvert. Ouvrir la copie conservée lors de l&apos;enregistrement précédent ?</translation>
    </message>
    <message>
        <source>cut_OpenPreviousCopy</source>
        <translation>Ouvrir la copie précédente</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_SignInToSaveToCloud</source>
        <translation>Connectez-vous pour enregistrer dans le cloud, ou enregistrez le design sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>KLDeviceMgr</name>
    <message>
        <source>cut_DeviceConnected</source>
        <translation>Machine connectée</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnected</source>
        <translation>Machine déconnectée</translation>
    </message>
    <message>
        <source>cut_confirmmat_click</source>
        <translation>Une fois le contenu à découper confirmé, cliquez sur [Suivant].</translation>
    </message>
    <message>
        <source>cut_MachineAnswersAs</source>
        <translation>La machine connectée répond comme une %1, pas comme une %2, et reste utilisée comme %1. Pour utiliser une %2, connectez plutôt cette machine.</translation>
    </message>
    <message>
        <source>cut_MachineDidNotAnswer</source>
        <translation>La machine sur le câble n&apos;a pas répondu comme une machine T6, T7 ou T8 ; elle n&apos;est donc pas connectée. Pour choisir une autre machine, cliquez sur Connecter la machine dans la barre de titre.</translation>
    </message>
</context>
<context>
    <name>KLDeviceSelection</name>
    <message>
        <source>cut_choose_machine</source>
        <translation>Sélectionnez votre machine</translation>
    </message>
    <message>
        <source>cut_enter_ferrow</source>
        <translation>Ouvrir Ferrow</translation>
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
        <translation>Gratuit</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Nom de la police</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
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
        <translation>Langue</translation>
    </message>
    <message>
        <source>cut_Stylize</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>cut_All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>cut_Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>cut_CommConfirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>KLFontWidget</name>
    <message>
        <source>cut_FavouritesNeedSignIn</source>
        <translation>Les favoris sont enregistrés dans votre compte : connectez-vous ou inscrivez-vous, puis marquez de nouveau la police.</translation>
    </message>
    <message>
        <source>cut_Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>cut_CommClose</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>cut_SearchFonts</source>
        <translation>Rechercher une police</translation>
    </message>
    <message>
        <source>cut_CommClear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>cut_CSearch</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>cut_All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>cut_Collect</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>cut_RecentUsed</source>
        <translation>Utilisés récemment</translation>
    </message>
    <message>
        <source>cut_Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>cut_More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>cut_DataEmpty</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>cut_LoadingFailed</source>
        <translation>Échec du chargement</translation>
    </message>
    <message>
        <source>cut_FontNetworkAbnormality</source>
        <translation>Erreur réseau, veuillez </translation>
    </message>
    <message>
        <source>cut_FontLoadingFailed</source>
        <translation>Échec du chargement. Veuillez </translation>
    </message>
    <message>
        <source>cut_FontNetworkRefresh</source>
        <translation>actualiser</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>cut_FavoritesSuccess</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>cut_RemoveFavoritesSuccess</source>
        <translation>Retiré des favoris</translation>
    </message>
    <message>
        <source>cut_FavoritesFailed</source>
        <translation>Échec de l&apos;ajout aux favoris</translation>
    </message>
    <message>
        <source>cut_RemoveFavoritesFailed</source>
        <translation>Échec du retrait des favoris</translation>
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
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>KLMachineCalibration</name>
    <message>
        <source>cut_Calibrating</source>
        <translation>Calibrage...</translation>
    </message>
    <message>
        <source>cut_Calibration_failed</source>
        <translation>Échec du calibrage</translation>
    </message>
    <message>
        <source>cut_Calibrationsave</source>
        <translation>Le calibrage Imprimer puis découper est terminé. Les réglages sont enregistrés dans la machine.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_CheckMat</source>
        <translation>Détection...</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>cut_CutAfterPrintCal</source>
        <translation>Calibrage Imprimer puis découper</translation>
    </message>
    <message>
        <source>cut_CuttingToolCal</source>
        <translation>Calibrage de la lame</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Déconnecter la machine</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_Insert_pen</source>
        <translation>Placez le stylo dans la pince gauche.</translation>
    </message>
    <message>
        <source>cut_KnifeBlade</source>
        <translation>Lame</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Erreur de matériau</translation>
    </message>
    <message>
        <source>cut_Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>cut_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_Press</source>
        <translation>Appuyez sur le bouton clignotant de la machine pour continuer.</translation>
    </message>
    <message>
        <source>cut_PressT7</source>
        <translation>Appuyez sur [Démarrer/Pause] sur la machine pour reprendre la découpe.</translation>
    </message>
    <message>
        <source>cut_PresscontinueT7</source>
        <translation>Appuyez sur [Démarrer/Pause] sur la machine pour mettre la découpe en pause.</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Reconnecter</translation>
    </message>
    <message>
        <source>cut_Reposition</source>
        <translation>Repositionner la lame</translation>
    </message>
    <message>
        <source>cut_ReturnToProject</source>
        <translation>Retour au projet</translation>
    </message>
    <message>
        <source>cut_StartCal</source>
        <translation>Lancer le calibrage</translation>
    </message>
    <message>
        <source>cut_StartCal_T7</source>
        <translation>Appuyez sur le bouton clignotant [Démarrer/Pause] de la machine.</translation>
    </message>
    <message>
        <source>cut_Stop</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>cut_best_line1</source>
        <translation>Observez les lignes découpées et choisissez le numéro de la ligne la mieux découpée.</translation>
    </message>
    <message>
        <source>cut_best_line2</source>
        <translation>Choisir la meilleure ligne</translation>
    </message>
    <message>
        <source>cut_blade_seterror</source>
        <translation>Mauvais outil dans la machine</translation>
    </message>
    <message>
        <source>cut_blade_seterror_guide</source>
        <translation>La machine contient un autre outil que celui requis pour ce passage. Placez l&apos;outil « %1 » dans le porte-outil comme indiqué, puis recommencez.</translation>
    </message>
    <message>
        <source>cut_bladeobstacles</source>
        <translation>1. Appuyez sur [Charger/Décharger] pour retirer le tapis de coupe
2. Redémarrez la machine
Si le problème persiste, contactez le service client.</translation>
    </message>
    <message>
        <source>cut_btnclick_start</source>
        <translation>Appuyez sur le bouton clignotant [Démarrer] de la machine.</translation>
    </message>
    <message>
        <source>cut_calibration</source>
        <translation>Poursuivre le calibrage</translation>
    </message>
    <message>
        <source>cut_calibration_again</source>
        <translation>Calibrer à nouveau</translation>
    </message>
    <message>
        <source>cut_calibration_cropblade_done_guide</source>
        <translation>Le calibrage de la lame est terminé. Les réglages sont enregistrés dans la machine.</translation>
    </message>
    <message>
        <source>cut_calibration_cropblade_enterresult</source>
        <translation>Saisir le résultat du calibrage</translation>
    </message>
    <message>
        <source>cut_calibration_done</source>
        <translation>Calibrage terminé</translation>
    </message>
    <message>
        <source>cut_calibration_supported</source>
        <translation>Le calibrage n&apos;est pas disponible pour %1. Modèles pris en charge : %2</translation>
    </message>
    <message>
        <source>cut_check_calibration_result</source>
        <translation>Vérifiez les lignes découpées du carré sur la feuille : la découpe suit-elle le carré imprimé ?</translation>
    </message>
    <message>
        <source>cut_check_if</source>
        <translation>Vérifiez que le stylo est dans la pince gauche et que la feuille est placée dans le coin supérieur gauche du tapis, puis réessayez.</translation>
    </message>
    <message>
        <source>cut_clamp</source>
        <translation>Placez la lame de précision dans la pince.</translation>
    </message>
    <message>
        <source>cut_click_next</source>
        <translation>Imprimé. Choisissez Suivant pour continuer.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_cutError</source>
        <translation>1. Appuyez sur [Charger/Décharger] pour retirer le tapis de coupe
2. Dégagez la sortie du matériau
Si le problème persiste, contactez le service client.</translation>
    </message>
    <message>
        <source>cut_cutError1</source>
        <translation>1. Appuyez sur le bouton [Charger/Décharger] pour décharger le tapis
2. Remplacez-le par le tapis %1</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Anomalie de découpe détectée</translation>
    </message>
    <message>
        <source>cut_cutting_aligned</source>
        <translation>Oui, la découpe est bien alignée</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>cut_feedslot</source>
        <translation>Insérez le tapis dans la fente d&apos;alimentation manuelle.</translation>
    </message>
    <message>
        <source>cut_guide_title2</source>
        <translation>Avant de calibrer</translation>
    </message>
    <message>
        <source>cut_guide_title3</source>
        <translation>Placer le tapis de coupe</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>po</translation>
    </message>
    <message>
        <source>cut_machine_disconnected</source>
        <translation>Connectez une machine pour continuer.</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>La longueur du tapis de coupe ne correspond pas</translation>
    </message>
    <message>
        <source>cut_mat_intact_dir</source>
        <translation>Vérifiez que le tapis est intact et inséré dans le bon sens, puis chargez-le à nouveau.</translation>
    </message>
    <message>
        <source>cut_material_error_card</source>
        <translation>Le calibrage n&apos;est pas terminé. Quitter quand même ?</translation>
    </message>
    <message>
        <source>cut_needed</source>
        <translation>Non, il faut l&apos;ajuster</translation>
    </message>
    <message>
        <source>cut_not_detected</source>
        <translation>Repères introuvables</translation>
    </message>
    <message>
        <source>cut_not_exit</source>
        <translation>Ne quittez pas le programme pendant le calibrage.</translation>
    </message>
    <message>
        <source>cut_not_supported</source>
        <translation>Le calibrage n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>cut_place_A4</source>
        <translation>Placez une feuille A4 vierge dans le coin supérieur gauche du tapis.</translation>
    </message>
    <message>
        <source>cut_press_load</source>
        <translation>Appuyez sur le bouton [Charger/Décharger].</translation>
    </message>
    <message>
        <source>cut_press_load2</source>
        <translation>La machine n&apos;a pas trouvé les repères de la feuille. Vérifiez que la feuille imprimée est dans le coin supérieur gauche du tapis, puis chargez à nouveau le tapis.</translation>
    </message>
    <message>
        <source>cut_pressbtn_pause</source>
        <translation>Appuyez sur le bouton pause de la machine pour mettre en pause.</translation>
    </message>
    <message>
        <source>cut_printDesc</source>
        <translation>Chargez du papier Letter ou A4 dans votre imprimante, puis choisissez Envoyer à l&apos;imprimante.</translation>
    </message>
    <message>
        <source>cut_print_calibration</source>
        <translation>Imprimer la feuille de calibrage</translation>
    </message>
    <message>
        <source>cut_print_send</source>
        <translation>Choisissez Envoyer à l&apos;imprimante pour imprimer la feuille de calibrage.</translation>
    </message>
    <message>
        <source>cut_printed_calibration</source>
        <translation>J&apos;ai imprimé la feuille</translation>
    </message>
    <message>
        <source>cut_radius_out_of_range</source>
        <translation>Le décalage de lame corrigé dépasse ce que la machine accepte. La machine garde sa valeur actuelle ; calibrez à nouveau.</translation>
    </message>
    <message>
        <source>cut_right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>cut_selectBestLetter</source>
        <translation>Choisir la lettre de la meilleure ligne</translation>
    </message>
    <message>
        <source>cut_send</source>
        <translation>Envoyer à l&apos;imprimante</translation>
    </message>
    <message>
        <source>cut_setblader1</source>
        <translation>Placez la lame de coupe dans la pince droite.</translation>
    </message>
    <message>
        <source>cut_setblader2</source>
        <translation>Placez la feuille de calibrage A4 imprimée dans le coin supérieur gauche du tapis.</translation>
    </message>
    <message>
        <source>cut_top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>cut_unrecognized</source>
        <translation>Vérifiez qu&apos;une lame est placée dans la pince droite.
Si c&apos;est le cas, vous pouvez appuyer sur le bouton clignotant [Démarrer] pour continuer la découpe, car la lame non reconnue n&apos;affecte pas la découpe.</translation>
    </message>
    <message>
        <source>cut_unrecognized_title</source>
        <translation>Lame non reconnue</translation>
    </message>
    <message>
        <source>cut_upperleft_calibration_table</source>
        <translation>Placez la feuille de calibrage imprimée dans le coin supérieur gauche du tapis.</translation>
    </message>
    <message>
        <source>cut_markScanUnusable</source>
        <translation>La machine n&apos;a pas pu lire les repères de la feuille imprimée : rien n&apos;a été découpé. Vérifiez que la feuille est bien à plat sur le tapis et que ses repères sont visibles, puis recommencez.</translation>
    </message>
    <message>
        <source>cut_markOffsetOutOfRange</source>
        <translation>Le décalage des repères de la machine et les lignes choisies donnent une valeur que la machine ne peut pas accepter : rien ne lui a été envoyé. Vérifiez le chiffre et la lettre choisis, ou imprimez la feuille et recommencez.</translation>
    </message>
</context>
<context>
    <name>KLMainFrame</name>
    <message>
        <source>cut_LatestVer</source>
        <translation>Votre machine dispose déjà du dernier micrologiciel</translation>
    </message>
    <message>
        <source>cut_FirmwareCheckFailed</source>
        <translation>Impossible de rechercher un nouveau micrologiciel. Réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>KLMainWindow</name>
    <message>
        <source>cut_Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>cut_TabsLockedInGuide</source>
        <translation>Terminez d&apos;abord le tutoriel pour utiliser ces onglets</translation>
    </message>
    <message>
        <source>cut_ConnectedDevice</source>
        <translation>Connecter la machine</translation>
    </message>
    <message>
        <source>cut_LoginNow</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>cut_Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Réaliser</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Sans titre*</translation>
    </message>
    <message>
        <source>cut_Manual</source>
        <translation>Manuel de la machine</translation>
    </message>
    <message>
        <source>cut_AllCompleted</source>
        <translation>Tout est terminé</translation>
    </message>
    <message>
        <source>cut_SignInNotAvailable</source>
        <translation>La connexion n&apos;est pas encore disponible dans cette version</translation>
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
        <translation>Réaliser</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>cut_EnterProjectName</source>
        <translation>Saisissez un nom de projet</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>cut_ProjectName</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>cut_SaveLocation</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>cut_Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>cut_Local</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_CommConfirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Sans titre*</translation>
    </message>
</context>
<context>
    <name>KLSaveTipDialog</name>
    <message>
        <source>cut_CommClose</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_CommPrompt</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>cut_ReplaceOldSameProject</source>
        <translation>Un projet portant ce nom existe déjà. Le remplacer ou enregistrer une copie ?</translation>
    </message>
    <message>
        <source>cut_CreateCopy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>cut_Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>cut_SaveFailedMsg</source>
        <translation>Le projet n&apos;a pas pu être enregistré. Enregistrer à nouveau ou fermer sans enregistrer ?</translation>
    </message>
    <message>
        <source>cut_SaveAgain</source>
        <translation>Enregistrer à nouveau</translation>
    </message>
    <message>
        <source>cut_ContinueToClose</source>
        <translation>Fermer quand même</translation>
    </message>
</context>
<context>
    <name>KLSetting</name>
    <message>
        <source>cut_Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>cut_chooseimage</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Images (*.png *.jpeg *.jpg *.jpe)</source>
        <translation>Images (*.png *.jpeg *.jpg *.jpe)</translation>
    </message>
    <message>
        <source>cut_SaveFailed</source>
        <translation>Échec de l&apos;enregistrement. Réessayez.</translation>
    </message>
    <message>
        <source>cut_VisitorMaterialsMoved</source>
        <translation>%1 (pour la %2) déplacés vers votre compte. Connectez-vous pour les y retrouver.</translation>
    </message>
    <message>
        <source>cut_SaveAnswerUnclear</source>
        <translation>Enregistré sur cet ordinateur. La réponse du service est illisible : votre compte contient peut-être déjà ce matériau. Vérifiez la liste avant de l&apos;enregistrer de nouveau.</translation>
    </message>
</context>
<context>
    <name>KLSettingsHost</name>
    <message>
        <source>cut_onMatGeneral</source>
        <translation>Tapis standard</translation>
    </message>
    <message>
        <source>cut_long</source>
        <translation>Tapis long</translation>
    </message>
    <message>
        <source>cut_short</source>
        <translation>Tapis court</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>po</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Switch to the label editor</source>
        <translation>Passer à l&apos;éditeur d&apos;étiquettes</translation>
    </message>
    <message>
        <source>The N8 label machine works in the label editor: the program restarts in it, and the open design closes.</source>
        <translation>La machine à étiquettes N8 fonctionne dans l&apos;éditeur d&apos;étiquettes : le programme y redémarre, et le dessin ouvert se ferme.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KLUserInfoViewMgr</name>
    <message>
        <source>cut_SignOutNotKept</source>
        <translation>Vous êtes déconnecté, mais votre connexion enregistrée n&apos;a pas pu être supprimée de cet ordinateur : son fichier ou son dossier n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>cut_HelpCentreNotAvailable</source>
        <translation>Le centre d&apos;aide n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>cut_calibration_supported</source>
        <translation>%1 ne prend pas en charge ce calibrage. Modèles pris en charge : %2</translation>
    </message>
    <message>
        <source>cut_not_supported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Reconnecter</translation>
    </message>
    <message>
        <source>cut_LatestVer</source>
        <translation>Votre micrologiciel est à jour</translation>
    </message>
    <message>
        <source>cut_FirmwareCheckFailed</source>
        <translation>Impossible de rechercher un nouveau micrologiciel. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>cut_chooseimage</source>
        <translation>Choisir des images</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.webp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.webp)</translation>
    </message>
    <message>
        <source>cut_NoUpdateService</source>
        <translation>Aucun service de mise à jour n&apos;est configuré : aucune recherche de mise à jour n&apos;a été faite.</translation>
    </message>
    <message>
        <source>cut_UpdateServiceNotSecure</source>
        <translation>L&apos;adresse du service de mise à jour n&apos;est pas sécurisée (https) : aucune recherche de mise à jour n&apos;a été faite.</translation>
    </message>
    <message>
        <source>cut_UpdateCheckFailed</source>
        <translation>La recherche de mises à jour n&apos;a reçu aucune réponse. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>cut_NewVersionNoDownload</source>
        <translation>La version %1 est disponible, mais elle ne peut pas être téléchargée d&apos;ici. Téléchargez-la depuis le site officiel.</translation>
    </message>
</context>
<context>
    <name>CutLayerWarnWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Terminé</translation>
    </message>
    <message>
        <source>cut_Unload</source>
        <translation>Décharger</translation>
    </message>
    <message>
        <source>cut_Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>cut_Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>MakeCustomMaterItem</name>
    <message>
        <source>cut_Brush</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Lame standard</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
</context>
<context>
    <name>MakeCustomMaterWidget</name>
    <message>
        <source>cut_MachineConnection</source>
        <translation>Machine connectée :</translation>
    </message>
    <message>
        <source>cut_CustomMaterials</source>
        <translation>Matériaux personnalisés</translation>
    </message>
    <message>
        <source>cut_AddNewMater</source>
        <translation>Ajouter un matériau</translation>
    </message>
    <message>
        <source>cut_MaterName</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>cut_CuttingPressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>cut_MultipleCuts</source>
        <translation>Passages</translation>
    </message>
    <message>
        <source>cut_ToolType</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>cut_NewMater</source>
        <translation>Nouveau matériau</translation>
    </message>
    <message>
        <source>cut_DefineTheMaterialName</source>
        <translation>Nommer le matériau</translation>
    </message>
    <message>
        <source>cut_EnterMaterialName</source>
        <translation>Nom du matériau</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>cut_CustomMater</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>cut_NamingDuplicates</source>
        <translation>Un matériau portant ce nom existe déjà</translation>
    </message>
</context>
<context>
    <name>MakeAllMaterSet</name>
    <message>
        <source>cut_AllMater</source>
        <translation>Tous les matériaux</translation>
    </message>
    <message>
        <source>cut_Bookmarked</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>cut_Compatible</source>
        <translation>Compatibles</translation>
    </message>
    <message>
        <source>cut_Search</source>
        <translation>Mots-clés de recherche</translation>
    </message>
    <message>
        <source>cut_SearchContent</source>
        <translation>Contenu de la recherche</translation>
    </message>
    <message>
        <source>cut_MaterSet</source>
        <translation>Réglages du matériau</translation>
    </message>
    <message>
        <source>cut_Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>cut_CustomMater</source>
        <translation>Matériaux personnalisés</translation>
    </message>
    <message>
        <source>cut_ThereAreCurrentlyNoCollection</source>
        <translation>Vous n&apos;avez pas encore de matériaux en favoris. Ajoutez des matériaux aux favoris pour les retrouver ici.</translation>
    </message>
    <message>
        <source>cut_ThisMaterialIsNotCompatible</source>
        <translation>Matériau incompatible</translation>
    </message>
    <message>
        <source>cut_YouCanCollectUpTo10Materials</source>
        <translation>Vous pouvez ajouter au plus 10 matériaux aux favoris.</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Stylo</translation>
    </message>
</context>
<context>
    <name>MakeExecItem</name>
    <message>
        <source>cut_Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Taille : </translation>
    </message>
    <message>
        <source>Step: Select a printer, print the image, and then cut it</source>
        <translation>Étape : sélectionnez une imprimante, imprimez l&apos;image, puis découpez-la</translation>
    </message>
    <message>
        <source>Send to print</source>
        <translation>Envoyer à l&apos;impression</translation>
    </message>
    <message>
        <source>I have printed</source>
        <translation>J&apos;ai imprimé</translation>
    </message>
    <message>
        <source>cut_MaterSet</source>
        <translation>Réglages du matériau</translation>
    </message>
    <message>
        <source>cut_Bookmarked</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>Populaires</translation>
    </message>
    <message>
        <source>cut_AllMater</source>
        <translation>Tous les matériaux</translation>
    </message>
    <message>
        <source>Pressure Value</source>
        <translation>Valeur de pression</translation>
    </message>
    <message>
        <source>Loading tools and materials</source>
        <translation>Chargement des outils et des matériaux</translation>
    </message>
    <message>
        <source>Edit Tool</source>
        <translation>Modifier l&apos;outil</translation>
    </message>
    <message>
        <source>Loading fine cutting heads in the clamp</source>
        <translation>Placez la lame de précision dans la pince</translation>
    </message>
    <message>
        <source>Adding materials to the machine</source>
        <translation>Chargez le matériau dans la machine</translation>
    </message>
    <message>
        <source>Prepared: Fine blade</source>
        <translation>Prêt : lame de précision</translation>
    </message>
    <message>
        <source>Press the start button</source>
        <translation>Appuyez sur le bouton Démarrer</translation>
    </message>
    <message>
        <source>Automatically set the cutting speed by pressing the flashing start button</source>
        <translation>Appuyez sur le bouton Démarrer clignotant pour régler automatiquement la vitesse de découpe</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>po</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>Load </source>
        <translation>Placez le stylo (</translation>
    </message>
    <message>
        <source> brush in folder</source>
        <translation>) dans le porte-outil</translation>
    </message>
    <message>
        <source>cut_ThereAreCurrentlyNoCollection</source>
        <translation>Vous n&apos;avez pas encore de matériaux en favoris. Ajoutez des matériaux aux favoris pour les retrouver ici.</translation>
    </message>
    <message>
        <source>Material set to: </source>
        <translation>Matériau choisi : </translation>
    </message>
</context>
<context>
    <name>KLStartupPage</name>
    <message>
        <source>cut_Checkingupdate</source>
        <translation>Recherche de mises à jour</translation>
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
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>cut_ChangeLanguageContent</source>
        <translation>La nouvelle langue s&apos;applique après le redémarrage de Ferrow.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>cut_SwitchLanguageRestart</source>
        <translation>Redémarrer maintenant</translation>
    </message>
</context>
<context>
    <name>KLT6PrintView</name>
    <message>
        <source>cut_Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>cut_TagAdded</source>
        <translation>Repères d&apos;alignement ajoutés</translation>
    </message>
    <message>
        <source>cut_TagAddedDesc</source>
        <translation>La page est imprimée avec des repères d&apos;alignement ; la machine les lit avant de découper.</translation>
    </message>
    <message>
        <source>cut_ConnectPrinter</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>打印尺寸</source>
        <translation>Taille d&apos;impression</translation>
    </message>
    <message>
        <source>cut_Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>cut_PrintCheck</source>
        <translation>Vérifier l&apos;impression</translation>
    </message>
    <message>
        <source>cut_PrintCheckDesc</source>
        <translation>Vérifiez que les repères d&apos;alignement sont imprimés nettement et entièrement.</translation>
    </message>
    <message>
        <source>cut_Reprint</source>
        <translation>Imprimer à nouveau</translation>
    </message>
    <message>
        <source>cut_Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>cut_SelectPrinter</source>
        <translation>Sélectionner une imprimante</translation>
    </message>
    <message>
        <source>cut_PrintCheckDescT6</source>
        <translation>Vérifiez que les repères d&apos;alignement sont imprimés nettement, puis placez la feuille sur le tapis.</translation>
    </message>
    <message>
        <source>cut_PrintCheckDescT7</source>
        <translation>Vérifiez que les repères d&apos;alignement sont imprimés nettement, puis chargez la feuille dans la machine.</translation>
    </message>
    <message>
        <source>cut_printedDesc3</source>
        <translation>Vérifier la feuille imprimée</translation>
    </message>
    <message>
        <source>cut_printedDesc1</source>
        <translation>Alignez la ligne centrale imprimée sur le centre de la machine lorsque vous chargez la feuille.</translation>
    </message>
    <message>
        <source>cut_printedDesc2</source>
        <translation>Chargez la feuille imprimée bien droite dans la machine, repères en premier.</translation>
    </message>
    <message>
        <source>cut_printedTips</source>
        <translation>La page est imprimée avec des repères d&apos;alignement et une ligne centrale pour le chargement.</translation>
    </message>
    <message>
        <source>cut_printedTips1</source>
        <translation>La page est imprimée avec des repères d&apos;alignement ; la machine les lit avant de découper.</translation>
    </message>
    <message>
        <source>cut_Printing</source>
        <translation>Impression</translation>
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
        <translation>Titre</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
</context>
<context>
    <name>KLWarningWidget</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Les tutoriels sont ici chaque fois que vous en avez besoin</translation>
    </message>
    <message>
        <source>cut_finishdesign_clickmake</source>
        <translation>Design terminé ? Cliquez sur Réaliser</translation>
    </message>
    <message>
        <source>cut_SelectPlate_guide</source>
        <translation>Choisissez le tapis que vous utilisez</translation>
    </message>
    <message>
        <source>cut_clikeconfirm_nextstep</source>
        <translation>Cliquez sur Confirmer pour continuer</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLBubbleWidget</name>
    <message>
        <source>cut_Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLFontCard</name>
    <message>
        <source>cut_CFree</source>
        <translation>Gratuit</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLLineEditInputName</name>
    <message>
        <source>cut_CommClear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>cut_CProjectNameLimit</source>
        <translation>Le nom peut contenir au plus %1 caractères</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLLineEditSearch</name>
    <message>
        <source>cut_CommClear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>cut_CSearch</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLMaskWidgetBase</name>
    <message>
        <source>cut_skip</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>Kalvo::KLToast</name>
    <message>
        <source>check</source>
        <translation>Voir</translation>
    </message>
</context>
<context>
    <name>LayerCtrlFrame</name>
    <message>
        <source>cut_ViewTutorial</source>
        <translation>Voir le tutoriel</translation>
    </message>
    <message>
        <source>cut_ViewTutorials</source>
        <translation>Tutoriels</translation>
    </message>
    <message>
        <source>cut_layer</source>
        <translation>Calques</translation>
    </message>
    <message>
        <source>cut_colorSync</source>
        <translation>Synchronisation des couleurs</translation>
    </message>
    <message>
        <source>cut_LongPressAndDrag</source>
        <translation>Maintenez un élément et faites-le glisser vers une autre couleur</translation>
    </message>
    <message>
        <source>cut_DeleteImage</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>cut_DeleteLayerFromCanvas</source>
        <translation>Supprimer les calques sélectionnés du canevas</translation>
    </message>
    <message>
        <source>cut_GroupLayers</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>cut_MergeMultipleLayers</source>
        <translation>Grouper les calques sélectionnés en un seul</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>cut_UngroupLayerMultipleLayers</source>
        <translation>Séparer le groupe en ses calques</translation>
    </message>
    <message>
        <source>cut_CopyAndPaste</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>cut_CopyLayerToCanvas</source>
        <translation>Dupliquer les calques sélectionnés sur le canevas</translation>
    </message>
    <message>
        <source>cut_Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_UndoPrevious</source>
        <translation>Annuler la dernière étape</translation>
    </message>
    <message>
        <source>cut_Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>cut_RedoUndone</source>
        <translation>Rétablir l&apos;étape annulée</translation>
    </message>
    <message>
        <source>cut_slice</source>
        <translation>Trancher</translation>
    </message>
    <message>
        <source>cut_PlaceholderSlice</source>
        <translation>Découper les formes sélectionnées là où elles se chevauchent</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>cut_PlaceholderMerge</source>
        <translation>Combiner les formes sélectionnées en un seul contour</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Attacher</translation>
    </message>
    <message>
        <source>cut_PlaceholderAttach</source>
        <translation>Garder les calques sélectionnés ensemble à leur place sur le tapis</translation>
    </message>
    <message>
        <source>cut_flat</source>
        <translation>Aplatir</translation>
    </message>
    <message>
        <source>cut_PlaceholderFlatten</source>
        <translation>Imprimer les calques sélectionnés comme une seule image et découper son contour</translation>
    </message>
    <message>
        <source>cut_Separate</source>
        <translation>Détacher</translation>
    </message>
    <message>
        <source>cut_unFlatten</source>
        <translation>Annuler l&apos;aplatissement</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Imprimer puis découper</translation>
    </message>
    <message>
        <source>cut_weld</source>
        <translation>Souder</translation>
    </message>
    <message>
        <source>cut_weld_explain</source>
        <translation>Joindre les formes sélectionnées en un seul contour ; là où elles se chevauchent, les lignes intérieures disparaissent</translation>
    </message>
    <message>
        <source>cut_unify</source>
        <translation>Unifier</translation>
    </message>
    <message>
        <source>cut_unify_explain</source>
        <translation>Faire des formes sélectionnées une seule forme qui garde chaque contour</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>cut_subtract_explain</source>
        <translation>Découper les formes du dessus dans la forme la plus basse</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Intersection</translation>
    </message>
    <message>
        <source>cut_intersect_explain</source>
        <translation>Garder uniquement la partie où les formes sélectionnées se chevauchent</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Exclure</translation>
    </message>
    <message>
        <source>cut_differenceSet_explain</source>
        <translation>Garder uniquement les parties où les formes sélectionnées ne se chevauchent pas</translation>
    </message>
    <message>
        <source>cut_UndoDifferrnce</source>
        <translation>Annuler l&apos;exclusion</translation>
    </message>
    <message>
        <source>cut_UndoMerge</source>
        <translation>Annuler la fusion</translation>
    </message>
    <message>
        <source>cut_mergeLayers</source>
        <translation>Fusionner les calques</translation>
    </message>
    <message>
        <source>cut_UndoUnification</source>
        <translation>Annuler l&apos;unification</translation>
    </message>
    <message>
        <source>cut_UndoSub</source>
        <translation>Annuler la soustraction</translation>
    </message>
    <message>
        <source>cut_UndoIntersect</source>
        <translation>Annuler l&apos;intersection</translation>
    </message>
    <message>
        <source>cut_UndoMultiple</source>
        <translation>Annuler la fusion</translation>
    </message>
</context>
<context>
    <name>LayerCtrlFrameItem</name>
    <message>
        <source>cut_Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>cut_Unhide</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>cut_Drop</source>
        <translation>Glisser vers une autre couleur</translation>
    </message>
    <message>
        <source>cut_Reeor</source>
        <translation>Ce calque ne peut pas être réalisé tel quel</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Imprimer puis découper</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Découpe ondulée</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforation</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Débossage</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Gravure</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Gaufrage</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Transfert de feuille</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Rainurage</translation>
    </message>
    <message>
        <source>cut_NoSupported</source>
        <translation> ne peut pas réaliser ce calque</translation>
    </message>
    <message>
        <source>cut_And</source>
        <translation> ne peut pas réaliser : </translation>
    </message>
    <message>
        <source>cut_NotMatch</source>
        <translation>. Choisissez un autre type de découpe pour ce calque.</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>po</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_AdjustMaterial</source>
        <translation>Le calque est plus grand que son tapis ou sa zone d&apos;impression. Il peut mesurer au plus %1.</translation>
    </message>
    <message>
        <source>cut_SizeLarge</source>
        <translation>Le calque est trop grand</translation>
    </message>
</context>
<context>
    <name>LeftExpandPanel</name>
    <message>
        <source>推荐模版</source>
        <translation>Modèles recommandés</translation>
    </message>
    <message>
        <source>面板</source>
        <translation>Panneau</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>「%1」内容区</source>
        <translation>Contenu de %1</translation>
    </message>
    <message>
        <source>This panel&apos;s content is not available in this version.</source>
        <translation>Le contenu de ce panneau n&apos;est pas disponible dans cette version.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Switch to the cutting mode</source>
        <translation>Passer au mode découpe</translation>
    </message>
    <message>
        <source>画布</source>
        <translation>Canevas</translation>
    </message>
    <message>
        <source>Switching to %1 restarts the program in its cutting mode. The label editor closes with its %2 open tabs, and their labels are lost: this version cannot save labels.</source>
        <translation>Passer à %1 redémarre le programme en mode découpe. L&apos;éditeur d&apos;étiquettes se ferme avec ses %2 onglets ouverts, et leurs étiquettes sont perdues : cette version ne peut pas enregistrer d&apos;étiquettes.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Close the label editor</source>
        <translation>Fermer l&apos;éditeur d&apos;étiquettes</translation>
    </message>
    <message>
        <source>The label editor closes, and the labels of its open tabs are lost: this version cannot save labels.</source>
        <translation>L&apos;éditeur d&apos;étiquettes se ferme, et les étiquettes de ses onglets ouverts sont perdues : cette version ne peut pas enregistrer d&apos;étiquettes.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>QuestionPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MakeEditPlateWidget</name>
    <message>
        <source>cut_EditMat</source>
        <translation>Modifier le tapis</translation>
    </message>
    <message>
        <source>cut_EditMaterial</source>
        <translation>Déplacez et faites pivoter les objets sur ce tapis.</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>MakeHideElementListFrame</name>
    <message>
        <source>cut_HideMaterial</source>
        <translation>Objets masqués</translation>
    </message>
    <message>
        <source>cut_SelectHideMaterial</source>
        <translation>Sélectionnez les objets à afficher de nouveau sur le tapis.</translation>
    </message>
    <message>
        <source>cut_Unhide</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>MakeMirrorTipFrame</name>
    <message>
        <source>cut_OpenMirror</source>
        <translation>Vous découpez du thermocollant ou un autre matériau inversé ? Activez Miroir pour ce tapis.</translation>
    </message>
</context>
<context>
    <name>MakePageWindow</name>
    <message>
        <source>cut_CutDataRefused</source>
        <translation>Certaines formes de ce tapis n&apos;ont pas pu être converties en données de découpe : rien de ce tapis n&apos;est envoyé à la machine. Revenez au canevas, vérifiez les formes (leur taille et leur position) et appuyez de nouveau sur Réaliser.</translation>
    </message>
    <message>
        <source>cut_CutDataRefusedTitle</source>
        <translation>Le tapis ne peut pas être découpé</translation>
    </message>
    <message>
        <source>cut_NothingToCutTitle</source>
        <translation>Rien à découper</translation>
    </message>
    <message>
        <source>cut_NothingToCut</source>
        <translation>Aucune forme de ce tapis n&apos;a d&apos;opération que la machine réalise : les formes sans type de découpe ne sont pas réalisées. Revenez au canevas, donnez-leur un type de découpe (Découpe, Stylo, ...) et appuyez de nouveau sur Réaliser.</translation>
    </message>
    <message>
        <source>cut_PressCalibrationNotYet</source>
        <translation>Le calibrage de la pression de la lame n&apos;est pas encore disponible dans cette version. Choisissez Ignorer le calibrage pour découper maintenant.</translation>
    </message>
    <message>
        <source>cut_MatCount</source>
        <translation>Nombre de tapis</translation>
    </message>
    <message>
        <source>cut_NumberOfMake</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>cut_mat_Pad_settings</source>
        <translation>Réglages du tapis</translation>
    </message>
    <message>
        <source>cut_Hidden</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <source>cut_Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>cut_confirmmat_click</source>
        <translation>Vérifiez les tapis, puis cliquez sur Suivant</translation>
    </message>
    <message>
        <source>cut_ConfirmAction</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>cut_UndoOperation</source>
        <translation>Les modifications des tapis (tapis en miroir, éléments masqués, déplacés ou modifiés) seront perdues. Continuer ?</translation>
    </message>
    <message>
        <source>cut_acknowledge</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Aucune machine connectée</translation>
    </message>
    <message>
        <source>cut_machine_disconnected</source>
        <translation>Connectez une machine pour continuer.</translation>
    </message>
    <message>
        <source>cut_NewBeginTip_DeviceDisconnect</source>
        <translation>Le tutoriel reprend dès qu&apos;une machine est connectée.</translation>
    </message>
    <message>
        <source>cut_UpgradeReconnect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>cut_exittutorial</source>
        <translation>Quitter le tutoriel</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_FinePointBlade</source>
        <translation>Lame de précision</translation>
    </message>
    <message>
        <source>cut_DeepPointBlade</source>
        <translation>Lame de coupe profonde</translation>
    </message>
    <message>
        <source>cut_KnifeBlade</source>
        <translation>Lame</translation>
    </message>
    <message>
        <source>cut_RotaryBlade</source>
        <translation>Lame rotative</translation>
    </message>
    <message>
        <source>cut_WavyBlade</source>
        <translation>Lame ondulée</translation>
    </message>
    <message>
        <source>cut_PerforationBlade</source>
        <translation>Lame de perforation</translation>
    </message>
    <message>
        <source>cut_SingleScoringWheel</source>
        <translation>Roulette de rainage simple</translation>
    </message>
    <message>
        <source>cut_DoubleScoringWheel</source>
        <translation>Roulette de rainage double</translation>
    </message>
    <message>
        <source>cut_EngraveTool</source>
        <translation>Outil de gravure</translation>
    </message>
    <message>
        <source>cut_DebossTool</source>
        <translation>Outil de débossage</translation>
    </message>
    <message>
        <source>cut_blade_seterror</source>
        <translation>Mauvais outil dans la machine</translation>
    </message>
    <message>
        <source>cut_blade_seterror_guide</source>
        <translation>La machine contient un autre outil que celui requis pour ce passage. Placez l&apos;outil « %1 » dans le porte-outil comme indiqué, puis recommencez.</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>2</source>
        <translation>La machine a changé : le design est réalisé de nouveau pour elle.</translation>
    </message>
    <message>
        <source>cut_machine_notcompatible</source>
        <translation>Cette machine ne peut pas réaliser le design</translation>
    </message>
    <message>
        <source>cut_machine_notcompatible_explain</source>
        <translation>Le design utilise un outil que cette machine n&apos;accepte pas. Connectez une machine qui le réalise ou changez les outils du design.</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>po</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>La longueur du tapis de coupe ne correspond pas</translation>
    </message>
    <message>
        <source>cut_cutError1</source>
        <translation>1. Appuyez sur le bouton [Charger/Décharger] pour décharger le tapis
2. Remplacez-le par le tapis %1</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>Pouce</translation>
    </message>
    <message>
        <source>cut_CheckMat</source>
        <translation>Détection...</translation>
    </message>
    <message>
        <source>cut_unrecognized_title</source>
        <translation>Lame non reconnue</translation>
    </message>
    <message>
        <source>cut_unrecognized</source>
        <translation>Vérifiez qu&apos;une lame est placée dans la pince droite.
Si c&apos;est le cas, vous pouvez appuyer sur le bouton clignotant [Démarrer] pour continuer la découpe, car la lame non reconnue n&apos;affecte pas la découpe.</translation>
    </message>
    <message>
        <source>cut_Reposition</source>
        <translation>Repositionner la lame</translation>
    </message>
    <message>
        <source>cut_Presscontinue</source>
        <translation>Appuyez sur [Démarrer] pour continuer</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Anomalie de découpe détectée</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>Erreur du moteur de l&apos;axe X</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Erreur du moteur de l&apos;axe Y</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Erreur de matériau</translation>
    </message>
    <message>
        <source>cut_MaterialMissCentre</source>
        <translation>Vérifiez que le tapis est complet, intact et placé dans le bon sens.</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>La machine présente un dysfonctionnement et ne peut pas fonctionner normalement. Contactez le service client. (Erreur : la lame a dépassé la limite positive de l&apos;axe X.)</translation>
    </message>
    <message>
        <source>cut_Cutting_Tips</source>
        <translation>Conseils de découpe</translation>
    </message>
    <message>
        <source>cut_Cutting_Content</source>
        <translation>Pour obtenir les meilleurs résultats, effectuez d&apos;abord le calibrage de la pression de la lame.
Si vous ignorez le calibrage, vérifiez que :
1. le matériau est de marque Ferrow ;
2. le matériau utilisé correspond exactement à celui choisi dans l&apos;application.</translation>
    </message>
    <message>
        <source>cut_DontTip</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>cut_Skip_Calibration</source>
        <translation>Ignorer le calibrage</translation>
    </message>
    <message>
        <source>cut_Blade_pressure</source>
        <translation>Calibrage de la pression de la lame</translation>
    </message>
    <message>
        <source>cut_unplaced_title</source>
        <translation>Repères du capteur non détectés sur le matériau.</translation>
    </message>
    <message>
        <source>cut_unplaced_printpaper</source>
        <translation>1. Appuyez sur [Charger/Décharger] pour retirer le tapis de coupe
2. Imprimez à nouveau
Si le problème persiste, contactez le service client.</translation>
    </message>
    <message>
        <source>cut_cutError</source>
        <translation>1. Appuyez sur [Charger/Décharger] pour retirer le tapis de coupe
2. Dégagez la sortie du matériau
Si le problème persiste, contactez le service client.</translation>
    </message>
    <message>
        <source>cut_settingOutOfRange</source>
        <translation>La valeur « %1 » de %2 est en dehors de ce qu&apos;acceptent le matériau et la machine (%3 à %4) : rien n&apos;a été envoyé à la machine.
Vérifiez les réglages du matériau, puis recommencez.</translation>
    </message>
    <message>
        <source>cut_settingPressure</source>
        <translation>pression</translation>
    </message>
    <message>
        <source>cut_settingSpeed</source>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>cut_machineSilent</source>
        <translation>La machine n&apos;a pas indiqué l&apos;avancement de la tâche depuis longtemps : la tâche a été arrêtée.
Vérifiez la machine et le tapis de coupe, puis relancez la tâche.</translation>
    </message>
    <message>
        <source>cut_packetRefused</source>
        <translation>La machine n&apos;a pas accepté une partie de la tâche : la tâche a été arrêtée et rien de plus n&apos;a été envoyé.
Appuyez sur [Charger/Décharger] pour retirer le tapis de coupe, puis relancez la tâche.</translation>
    </message>
    <message>
        <source>cut_bladeobstacles</source>
        <translation>1. Appuyez sur [Charger/Décharger] pour retirer le tapis de coupe
2. Redémarrez la machine
Si le problème persiste, contactez le service client.</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirmer</translation>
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
        <translation>Ajouter une bordure</translation>
    </message>
    <message>
        <source>cut_UsingSystemDialogs</source>
        <translation>Utiliser la boîte de dialogue d&apos;impression du système</translation>
    </message>
    <message>
        <source>cut_Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf);;All Files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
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
        <translation>Bases</translation>
    </message>
    <message>
        <source>cut_Pen</source>
        <translation>Stylo</translation>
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
        <translation>La machine ne réalise rien des formes de ce tapis (%1). Donnez-leur un type de découpe sur le canevas.</translation>
    </message>
    <message>
        <source>cut_NothingToCutTitle</source>
        <translation>Rien à découper</translation>
    </message>
    <message>
        <source>cut_NoCutType</source>
        <translation>Aucun type de découpe</translation>
    </message>
    <message>
        <source>cut_mat_stepnumber</source>
        <translation>Tapis %1</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>po</translation>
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
        <translation>Sans tapis</translation>
    </message>
    <message>
        <source>cut_OnCardMat</source>
        <translation>Sur tapis pour cartes</translation>
    </message>
    <message>
        <source>cut_OnShortPad</source>
        <translation>Sur tapis court</translation>
    </message>
    <message>
        <source>cut_OnLongPad</source>
        <translation>Sur tapis long</translation>
    </message>
    <message>
        <source>cut_onMatGeneral</source>
        <translation>Sur tapis standard</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Découpe</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Découpe ondulée</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforation</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Dessiner</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Gaufrage</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Débossage</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Gravure</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Imprimer puis découper</translation>
    </message>
    <message>
        <source>cut_guide</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Rainurage</translation>
    </message>
    <message>
        <source>cut_Fine</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>cut_middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>cut_Thick</source>
        <translation>Épais</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Transfert de feuille</translation>
    </message>
    <message>
        <source>cut_symbolComma</source>
        <translation>,</translation>
    </message>
    <message>
        <source>cut_Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>cut_OperationType</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>cut_LoadType</source>
        <translation>Type de chargement</translation>
    </message>
    <message>
        <source>cut_MatSize2</source>
        <translation>Taille du tapis</translation>
    </message>
    <message>
        <source>cut_MirrorImage</source>
        <translation>Image miroir</translation>
    </message>
</context>
<context>
    <name>MoveNewPlateWidget</name>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Couleur du tapis</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_New</source>
        <translation>Nouveau</translation>
    </message>
</context>
<context>
    <name>MovePlateWidget</name>
    <message>
        <source>cut_MoveObjects</source>
        <translation>Déplacer l&apos;objet</translation>
    </message>
    <message>
        <source>cut_MoveObjects_guide</source>
        <translation>Choisissez le tapis vers lequel déplacer l&apos;objet sélectionné, ou placez-le sur un nouveau tapis.</translation>
    </message>
    <message>
        <source>cut_NewPlateColor</source>
        <translation>Nouveau tapis</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>cut_Current_pad</source>
        <translation>Tapis actuel</translation>
    </message>
    <message>
        <source>cut_UnableMoveToPlate</source>
        <translation>L&apos;objet ne peut pas être déplacé vers ce tapis</translation>
    </message>
</context>
<context>
    <name>NewDeviceTipsView</name>
    <message>
        <source>cut_ChangeDevice</source>
        <translation>Changer de machine</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>cut_NewDevice</source>
        <translation>Une autre machine a été branchée. Passer à la nouvelle machine ?</translation>
    </message>
    <message>
        <source>cut_ChangeMachineCurrent</source>
        <translation>Machine utilisée :</translation>
    </message>
    <message>
        <source>cut_ChangeMachineNew</source>
        <translation>Nouvelle machine :</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>PlateItem</name>
    <message>
        <source>cut_UnableMoveToPlate</source>
        <translation>L&apos;objet ne peut pas être déplacé vers ce tapis</translation>
    </message>
    <message>
        <source>Insert Direction</source>
        <translation>Sens d&apos;insertion</translation>
    </message>
</context>
<context>
    <name>PlatePushButton</name>
    <message>
        <source>Insert Direction</source>
        <translation>Sens d&apos;insertion</translation>
    </message>
</context>
<context>
    <name>PlateSetting</name>
    <message>
        <source>cut_PadSelection</source>
        <translation>Choix du tapis</translation>
    </message>
    <message>
        <source>cut_ChoosePadConsumable</source>
        <translation>Choisissez le tapis adapté à votre matériau</translation>
    </message>
    <message>
        <source>cut_RecordThisOption</source>
        <translation>Mémoriser ce choix</translation>
    </message>
    <message>
        <source>cut_RecordConsumablesTips</source>
        <translation>La prochaine tâche utilise ce tapis sans demander</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cut_NoCushionPlate</source>
        <translation>Sans tapis</translation>
    </message>
    <message>
        <source>cut_OnlySmartConsumables</source>
        <translation>Matériaux intelligents uniquement</translation>
    </message>
    <message>
        <source>cut_OnShortPad</source>
        <translation>Sur tapis court</translation>
    </message>
    <message>
        <source>cut_onMat</source>
        <translation>Sur tapis</translation>
    </message>
    <message>
        <source>cut_OnLongPad</source>
        <translation>Sur tapis long</translation>
    </message>
    <message>
        <source>cut_OnCardMat</source>
        <translation>Sur tapis pour cartes</translation>
    </message>
    <message>
        <source>cut_cardPadSelect</source>
        <translation>Pour les cartes</translation>
    </message>
    <message>
        <source>cut_MultipleStyles</source>
        <translation>Plusieurs tapis</translation>
    </message>
    <message>
        <source>cut_ManuallySelectDuring</source>
        <translation>Choisir pendant la réalisation</translation>
    </message>
    <message>
        <source>cut_SuitableAllConsumables</source>
        <translation>Convient à tous les matériaux</translation>
    </message>
</context>
<context>
    <name>PLT_Manager</name>
    <message>
        <source>cut_CutFailed</source>
        <translation>Échec de la découpe. Réessayez.</translation>
    </message>
    <message>
        <source>cut_MatLengthError</source>
        <translation>La taille du tapis ne convient pas. Remplacez-le par un tapis %1.</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>Pouce</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>Erreur du moteur de l&apos;axe X</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Erreur du moteur de l&apos;axe Y</translation>
    </message>
    <message>
        <source>cut_centerError</source>
        <translation>Le centre du matériau ne peut pas être détecté.</translation>
    </message>
    <message>
        <source>cut_leftRightError</source>
        <translation>Le bord gauche ou droit du matériau ne peut pas être détecté.</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>La machine présente un dysfonctionnement et ne peut pas fonctionner normalement. Contactez le service client. (Erreur : la lame a dépassé la limite positive de l&apos;axe X.)</translation>
    </message>
    <message>
        <source>cut_otherError</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>ShadowLabel</name>
    <message>
        <source>cut_RotateLayer</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>cut_HideLayer</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>cut_MoveLayer</source>
        <translation>Déplacer vers un autre tapis</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>夏日清凉</source>
        <translation>Brise d&apos;été</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>首页</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>新建画布</source>
        <translation>Nouveau canevas</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ToolBarItem</name>
    <message>
        <source>cut_NoCutType</source>
        <translation>Aucun type de découpe</translation>
    </message>
    <message>
        <source>cut_AlignNeedsTwoShapes</source>
        <translation>Sélectionnez au moins deux formes pour les aligner.</translation>
    </message>
    <message>
        <source>cut_DefaultFontName</source>
        <translation>Police par défaut</translation>
    </message>
    <message>
        <source>cut_OperateType</source>
        <translation>Type de découpe</translation>
    </message>
    <message>
        <source>cut_Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>cut_Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>cut_Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>cut_LeftAlign_win</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>cut_canvas_tool_align_center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>cut_RightAlign_win</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>cut_FontSize</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>cut_fontKerning</source>
        <translation>Espacement des lettres</translation>
    </message>
    <message>
        <source>cut_FontStyle</source>
        <translation>Style de police</translation>
    </message>
    <message>
        <source>cut_lineSpace</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>cut_curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>cut_Simple_Select_All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>cut_SelectAllObject</source>
        <translation>Sélectionner tous les objets</translation>
    </message>
    <message>
        <source>cut_MoveUp</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>cut_MoveDown</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>cut_MoveUpSelectObject</source>
        <translation>Monter la sélection</translation>
    </message>
    <message>
        <source>cut_MoveDownSelectObject</source>
        <translation>Descendre la sélection</translation>
    </message>
    <message>
        <source>cut_Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>cut_elementAlignment</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>cut_FlipSelectObject</source>
        <translation>Retourner la sélection</translation>
    </message>
    <message>
        <source>cut_SetSelectObjectAlign</source>
        <translation>Aligner la sélection</translation>
    </message>
    <message>
        <source>cut_Combo</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>cut_rotate</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>cut_ComboMultipleObject</source>
        <translation>Grouper les objets</translation>
    </message>
    <message>
        <source>cut_DeselectAll</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>cut_canvas_tool_deselectall</source>
        <translation>Désélectionner tous les objets</translation>
    </message>
    <message>
        <source>cut_warp</source>
        <translation>Déformer</translation>
    </message>
    <message>
        <source>cut_offset2</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>cut_Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>cut_height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>cut_SwitchToUnlock</source>
        <translation>Déverrouiller les proportions</translation>
    </message>
    <message>
        <source>cut_XAxisLocation</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>cut_YAxisLocation</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>cut_SwitchToLock</source>
        <translation>Verrouiller les proportions</translation>
    </message>
    <message>
        <source>cut_Foil</source>
        <translation>Transfert de feuille</translation>
    </message>
    <message>
        <source>cut_base</source>
        <translation>Découpe</translation>
    </message>
    <message>
        <source>cut_ripple</source>
        <translation>Découpe ondulée</translation>
    </message>
    <message>
        <source>cut_hole</source>
        <translation>Perforation</translation>
    </message>
    <message>
        <source>cut_pen</source>
        <translation>Dessiner</translation>
    </message>
    <message>
        <source>cut_ambossing</source>
        <translation>Gaufrage</translation>
    </message>
    <message>
        <source>cut_sunken</source>
        <translation>Débossage</translation>
    </message>
    <message>
        <source>cut_sculpture</source>
        <translation>Gravure</translation>
    </message>
    <message>
        <source>cut_PrintThenCut</source>
        <translation>Imprimer puis découper</translation>
    </message>
    <message>
        <source>cut_guide</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>cut_Fine</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>cut_middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>cut_Thick</source>
        <translation>Épais</translation>
    </message>
    <message>
        <source>cut_Draw</source>
        <translation>Dessiner</translation>
    </message>
    <message>
        <source>cut_MoveUpOne</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>cut_MoveToFront</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>cut_MoveDownOne</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>cut_SendToBack</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>cut_FlipHorizontally</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>cut_FlipVertically</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>cut_LeftAlign</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>cut_HorizontalCenter</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <source>cut_RightAlign</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>cut_alignVerTop</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>cut_VerticallyCenter</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <source>cut_AlignVerticalBottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>cut_LeftCenter</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>cut_HorizontalDistribution</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>cut_VerticalDistribution</source>
        <translation>Répartir verticalement</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>cut_​Scoring</source>
        <translation>Rainurage</translation>
    </message>
    <message>
        <source>cut_NoSetProperties</source>
        <translation>Aucune couleur à définir pour ce type de découpe</translation>
    </message>
    <message>
        <source>cut_ModifyMaterialColor</source>
        <translation>Changer la couleur du matériau</translation>
    </message>
    <message>
        <source>cut_ModifyPenProperties</source>
        <translation>Changer le stylo</translation>
    </message>
    <message>
        <source>cut_NoSetMultiObjectProperties</source>
        <translation>Des objets de plusieurs types sont sélectionnés</translation>
    </message>
    <message>
        <source>cut_MultiOperation</source>
        <translation>Plusieurs</translation>
    </message>
    <message>
        <source>cut_MaterialColor</source>
        <translation>Couleur du matériau</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>po</translation>
    </message>
</context>
<context>
    <name>TopToolBar</name>
    <message>
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>制作</source>
        <translation>Réaliser</translation>
    </message>
</context>
<context>
    <name>UISignalManager</name>
    <message>
        <source>cut_Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>cut_CutAfterPrint</source>
        <translation>Imprimer puis découper</translation>
    </message>
    <message>
        <source>cut_Cutting</source>
        <translation>Découpe</translation>
    </message>
</context>
<context>
    <name>UpdateDescriptionView</name>
    <message>
        <source>cut_Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>cut_UpdateVersion</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Mettre à jour maintenant</translation>
    </message>
    <message>
        <source>cut_UpgradeLater</source>
        <translation>Plus tard</translation>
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
        <translation>Mettre à jour plus tard</translation>
    </message>
    <message>
        <source>cut_UpgradeNow</source>
        <translation>Mettre à jour maintenant</translation>
    </message>
    <message>
        <source>cut_btFwUpdate</source>
        <translation>Mise à jour du module Bluetooth</translation>
    </message>
    <message>
        <source>cut_btFwUpdateDesc</source>
        <translation>Une nouvelle version du module Bluetooth de la machine est disponible. Gardez la machine allumée et connectée pendant la mise à jour.</translation>
    </message>
</context>
<context>
    <name>UpgradeMsgBox</name>
    <message>
        <source>cut_Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>J&apos;ai compris</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>cut_UpdateFailedTitle</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>cut_UpgradeFailed</source>
        <translation>Le micrologiciel n&apos;a pas pu être mis à jour. Vérifiez la connexion et réessayez, ou consultez le centre d&apos;aide.</translation>
    </message>
    <message>
        <source>cut_aboutferrow_upgrade_success</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>cut_btFwUpdateComplete</source>
        <translation>Le module Bluetooth a été mis à jour.</translation>
    </message>
</context>
<context>
    <name>UpgradeProcess</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_DonotDisconnect</source>
        <translation>Ne déconnectez pas et n&apos;éteignez pas la machine pendant la mise à jour.</translation>
    </message>
    <message>
        <source>cut_btFwUpdate</source>
        <translation>Mise à jour du module Bluetooth</translation>
    </message>
</context>
<context>
    <name>UpgradeProcessView</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>cut_DonotDisconnect</source>
        <translation>Ne déconnectez pas et n&apos;éteignez pas la machine pendant la mise à jour.</translation>
    </message>
    <message>
        <source>cut_FirmwareUpgrade</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>cut_Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>cut_I_know</source>
        <translation>J&apos;ai compris</translation>
    </message>
    <message>
        <source>cut_Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>cut_UpdateFailedTitle</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>cut_UpgradeFailed</source>
        <translation>Le micrologiciel n&apos;a pas pu être mis à jour. Vérifiez la connexion et réessayez, ou consultez le centre d&apos;aide.</translation>
    </message>
    <message>
        <source>cut_aboutferrow_upgrade_success</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>cut_firmware_upgrade_success</source>
        <translation>Le micrologiciel de la machine a été mis à jour. La machine redémarre ; reconnectez-la pour continuer.</translation>
    </message>
</context>
<context>
    <name>UpgradeFiles</name>
    <message>
        <source>cut_UpdateWithoutChecksum</source>
        <translation>La mise à jour proposée a été refusée : elle n&apos;indique aucune somme de contrôle valide pour vérifier son fichier. Rien n&apos;a été téléchargé ni installé.</translation>
    </message>
</context>
<context>
    <name>UploadCanvasView</name>
    <message>
        <source>cut_showOriginal</source>
        <translation>Voir l&apos;original</translation>
    </message>
    <message>
        <source>cut_zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>cut_zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
</context>
<context>
    <name>UploadLayerPageView</name>
    <message>
        <source>cut_Single</source>
        <translation>Un seul calque</translation>
    </message>
    <message>
        <source>cut_Multi</source>
        <translation>Plusieurs calques</translation>
    </message>
    <message>
        <source>cut_layer</source>
        <translation>Calques</translation>
    </message>
    <message>
        <source>cut_Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>UploadPageView</name>
    <message>
        <source>cut_UploadImage</source>
        <translation>Importer une image</translation>
    </message>
    <message>
        <source>cut_HereAdd</source>
        <translation>choisissez un fichier</translation>
    </message>
    <message>
        <source>cut_DragImgTo</source>
        <translation>Glissez une image ici ou </translation>
    </message>
    <message>
        <source>cut_Types</source>
        <translation>Images SVG, PNG, JPG, JPEG, BMP, GIF et HEIC</translation>
    </message>
    <message>
        <source>cut_SelectUnsupportedType</source>
        <translation>Ce type de fichier n&apos;est pas pris en charge, </translation>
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
        <translation>Continuer</translation>
    </message>
    <message>
        <source>cut_Pre</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>cut_upload</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>cut_Warm_Hint</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>cut_ImageMode</source>
        <translation>Quitter l&apos;importation ? L&apos;image et ses modifications ne sont pas conservées.</translation>
    </message>
    <message>
        <source>cut_exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>cut_UploadImageSuccess</source>
        <translation>L&apos;image a été enregistrée</translation>
    </message>
    <message>
        <source>cut_UploadImageFailed</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>cut_UploadSettingsCtx</source>
        <translation>Où conserver les images importées ? Vous pourrez modifier ce choix plus tard dans les paramètres.</translation>
    </message>
    <message>
        <source>cut_SaveDevice</source>
        <translation>Sur cet ordinateur</translation>
    </message>
    <message>
        <source>cut_SaveCloud</source>
        <translation>Dans la bibliothèque cloud</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>cut_UploadSettings</source>
        <translation>Paramètres d&apos;importation</translation>
    </message>
</context>
<context>
    <name>UploadSavePageView</name>
    <message>
        <source>cut_PleaseEnter</source>
        <translation>Saisissez un nom</translation>
    </message>
    <message>
        <source>cut_ImageName</source>
        <translation>Nom de l&apos;image</translation>
    </message>
    <message>
        <source>cut_NameEmpty</source>
        <translation>Saisissez d&apos;abord un nom</translation>
    </message>
</context>
<context>
    <name>UpperBar</name>
    <message>
        <source>cut_ImportSvg</source>
        <translation>Importer un SVG</translation>
    </message>
    <message>
        <source>cut_PhraseUpload</source>
        <translation>Publier la phrase</translation>
    </message>
    <message>
        <source>cut_ProjectUpload</source>
        <translation>Publier le projet</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>cut_Make</source>
        <translation>Réaliser</translation>
    </message>
    <message>
        <source>cut_Untitled</source>
        <translation>Sans titre*</translation>
    </message>
</context>
<context>
    <name>View_MainWindow</name>
    <message>
        <source>cut_begindesign</source>
        <translation>Commencez votre design avec ces outils</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>cut_RenameLayer</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>cut_EditText</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>cut_Combo</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>cut_Ungroup</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>cut_Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>cut_Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>cut_Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>cut_CopyAndPaste</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>cut_Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>cut_MoveToFront</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>cut_MoveUp</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>cut_MoveDown</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>cut_SendToBack</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>cut_slice</source>
        <translation>Trancher</translation>
    </message>
    <message>
        <source>cut_merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>cut_attach</source>
        <translation>Attacher</translation>
    </message>
    <message>
        <source>cut_unAttach</source>
        <translation>Détacher</translation>
    </message>
    <message>
        <source>cut_flatten</source>
        <translation>Aplatir</translation>
    </message>
    <message>
        <source>cut_unFlatten</source>
        <translation>Annuler l&apos;aplatissement</translation>
    </message>
    <message>
        <source>cut_weld</source>
        <translation>Souder</translation>
    </message>
    <message>
        <source>cut_unify</source>
        <translation>Unifier</translation>
    </message>
    <message>
        <source>cut_subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>cut_intersect</source>
        <translation>Intersection</translation>
    </message>
    <message>
        <source>cut_differenceSet</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>cut_weld_explain</source>
        <translation>Joint les formes sélectionnées en un seul contour ; les lignes de découpe qui se chevauchent sont supprimées.</translation>
    </message>
    <message>
        <source>cut_unify_explain</source>
        <translation>Fait des formes sélectionnées une seule forme qui garde chaque contour.</translation>
    </message>
    <message>
        <source>cut_subtract_explain</source>
        <translation>Découpe les formes du dessus dans la forme du dessous.</translation>
    </message>
    <message>
        <source>cut_intersect_explain</source>
        <translation>Garde uniquement la zone où toutes les formes sélectionnées se chevauchent.</translation>
    </message>
    <message>
        <source>cut_differenceSet_explain</source>
        <translation>Supprime les zones où les formes sélectionnées se chevauchent et garde le reste.</translation>
    </message>
    <message>
        <source>cut_UndoDifferrnce</source>
        <translation>Annuler la différence</translation>
    </message>
    <message>
        <source>cut_UndoMerge</source>
        <translation>Annuler la fusion</translation>
    </message>
    <message>
        <source>cut_mergeLayers</source>
        <translation>Fusionner les calques</translation>
    </message>
    <message>
        <source>cut_AddError</source>
        <translation>Échec de l&apos;ajout au canevas</translation>
    </message>
    <message>
        <source>cut_UndoUnification</source>
        <translation>Annuler l&apos;unification</translation>
    </message>
    <message>
        <source>cut_UndoSub</source>
        <translation>Annuler la soustraction</translation>
    </message>
    <message>
        <source>cut_UndoIntersect</source>
        <translation>Annuler l&apos;intersection</translation>
    </message>
    <message>
        <source>cut_UndoMultiple</source>
        <translation>Annuler la combinaison</translation>
    </message>
    <message>
        <source>cut_UnsavedChanges</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>cut_SaveChangesBeforeOpen</source>
        <translation>Le design comporte des modifications non enregistrées. Les enregistrer avant que le fichier ne le remplace ?</translation>
    </message>
    <message>
        <source>cut_Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>cut_DontSave</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>cut_CommCancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_NetworkError</source>
        <translation>Erreur réseau. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message>
        <source>cut_RenameSuccess</source>
        <translation>Renommé</translation>
    </message>
</context>
<context>
    <name>View_Menu_Frame</name>
    <message>
        <source>cut_New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>cut_Project</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>cut_Shape</source>
        <translation>Formes</translation>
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
        <translation>Texte</translation>
    </message>
    <message>
        <source>cut_Upload</source>
        <translation>Importer</translation>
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
        <translation>Distance plus petite</translation>
    </message>
    <message>
        <source>cut_OffsetLarger</source>
        <translation>Distance plus grande</translation>
    </message>
    <message>
        <source>cut_OffsetNeedsDistance</source>
        <translation>Choisissez une distance différente de 0 pour créer un décalage</translation>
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
        <translation>Angles</translation>
    </message>
    <message>
        <source>cut_Welding</source>
        <translation>Souder les contours</translation>
    </message>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>cut_Inch</source>
        <translation>po</translation>
    </message>
</context>
<context>
    <name>update</name>
    <message>
        <source>cut_UpdateSavedAt</source>
        <translation>La nouvelle version a été téléchargée et vérifiée. Installez-la depuis :</translation>
    </message>
</context>
<context>
    <name>SubBridge</name>
    <message>
        <source>cut_NetworkError</source>
        <translation>Erreur réseau. Vérifiez la connexion et réessayez.</translation>
    </message>
    <message>
        <source>cut_ServerReplyUnreadable</source>
        <translation>La réponse du serveur n&apos;a pas pu être lue. Réessayez.</translation>
    </message>
    <message>
        <source>cut_ProviderSignInNotSet</source>
        <translation>La connexion avec ce fournisseur de compte n&apos;est pas configurée</translation>
    </message>
    <message>
        <source>cut_AgreementNotAvailable</source>
        <translation>Les pages des conditions ne sont pas encore disponibles dans cette version</translation>
    </message>
    <message>
        <source>cut_NoAccountService</source>
        <translation>Aucun service de compte n&apos;est configuré. Ferrow fonctionne sur cet ordinateur sans compte.</translation>
    </message>
    <message>
        <source>cut_AccountServiceNotSecure</source>
        <translation>L&apos;adresse du service de compte n&apos;est pas sécurisée (https) : rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>cut_ServiceReplyUnclear</source>
        <translation>La réponse du service de compte est illisible. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>cut_ServiceRefused</source>
        <translation>Le service de compte a refusé la demande (code %1).</translation>
    </message>
    <message>
        <source>cut_PasswordResetDone</source>
        <translation>Votre mot de passe a été réinitialisé. Connectez-vous avec le nouveau mot de passe.</translation>
    </message>
</context>
<context>
    <name>klSubWinManager</name>
    <message>
        <source>cut_CalibrationNotAvailable</source>
        <translation>Le calibrage de la pression de la lame n&apos;est pas encore disponible dans cette version</translation>
    </message>
    <message>
        <source>cut_SignInNotAvailable</source>
        <translation>La connexion n&apos;est pas encore disponible dans cette version</translation>
    </message>
    <message>
        <source>cut_CaptchaNotLoaded</source>
        <translation>La vérification de sécurité n&apos;a pas pu être chargée : aucun code n&apos;a été envoyé. Vérifiez la connexion et réessayez.</translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <source>最近使用</source>
        <translation>Utilisés récemment</translation>
    </message>
    <message>
        <source>推荐色</source>
        <translation>Recommandées</translation>
    </message>
</context>
<context>
    <name>FontPickerPopup</name>
    <message>
        <source>加载中…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>加载失败</source>
        <translation>Échec du chargement</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Réessayer</translation>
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
        <translation>Image chargée</translation>
    </message>
    <message>
        <source>No image loaded</source>
        <translation>Aucune image chargée</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>Contain</source>
        <translation>Contenir</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Couvrir</translation>
    </message>
    <message>
        <source>SVG Shape</source>
        <translation>Forme SVG</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Épaisseur de la bordure</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>SVG shape</source>
        <translation>Forme SVG</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Choosing a picture is not available in this version.</source>
        <translation>Le choix d&apos;une image n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Select fill color</source>
        <translation>Choisir la couleur de remplissage</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Couleur de la bordure</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Rayon des angles</translation>
    </message>
    <message>
        <source>Shape type</source>
        <translation>Type de forme</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rounded Rect</source>
        <translation>Rectangle arrondi</translation>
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
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Rayon des angles</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Select SVG fill color</source>
        <translation>Choisir la couleur de remplissage SVG</translation>
    </message>
    <message>
        <source>Image Fill</source>
        <translation>Remplissage par image</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Use Image Fill</source>
        <translation>Utiliser un remplissage par image</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Couleur de la bordure</translation>
    </message>
    <message>
        <source>Select SVG border color</source>
        <translation>Choisir la couleur de bordure SVG</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Épaisseur de la bordure</translation>
    </message>
    <message>
        <source>Dashed Border</source>
        <translation>Bordure en pointillés</translation>
    </message>
</context>
<context>
    <name>SettingsCard</name>
    <message>
        <source>背景</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>暂不支持选择图片</source>
        <translation>Le choix d&apos;une image n&apos;est pas encore disponible</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>出血线</source>
        <translation>Lignes de fond perdu</translation>
    </message>
    <message>
        <source>Select paper color</source>
        <translation>Choisir la couleur du papier</translation>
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
        <translation>Gras</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>左对齐</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>居中对齐</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>右对齐</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>字间距</source>
        <translation>Espacement des lettres</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>特效</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>背景大小</source>
        <translation>Épaisseur du contour</translation>
    </message>
</context>
<context>
    <name>CaliBridge</name>
    <message>
        <source>cut_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cut_Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>cut_DeviceDisconnect</source>
        <translation>Déconnecter la machine</translation>
    </message>
    <message>
        <source>cut_Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>cut_MatLengthError</source>
        <translation>Le tapis chargé ne correspond pas. Chargez un tapis avec une zone de découpe de %1.</translation>
    </message>
    <message>
        <source>cut_Material_Error</source>
        <translation>Erreur de matériau</translation>
    </message>
    <message>
        <source>cut_Prompt</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>cut_Reconnect</source>
        <translation>Reconnecter</translation>
    </message>
    <message>
        <source>cut_XaxisError</source>
        <translation>Erreur du moteur de l&apos;axe X</translation>
    </message>
    <message>
        <source>cut_XthanError</source>
        <translation>La machine présente un dysfonctionnement et ne peut pas fonctionner normalement. Contactez le service client. (Erreur : la lame a dépassé la limite positive de l&apos;axe X.)</translation>
    </message>
    <message>
        <source>cut_YaxisError</source>
        <translation>Erreur du moteur de l&apos;axe Y</translation>
    </message>
    <message>
        <source>cut_calibration_disconnect</source>
        <translation>La machine a été déconnectée pendant le calibrage. Reconnectez-la pour continuer.</translation>
    </message>
    <message>
        <source>cut_calibration_exit_prompt</source>
        <translation>Le calibrage n&apos;est pas terminé. Quitter quand même ?</translation>
    </message>
    <message>
        <source>cut_centerError</source>
        <translation>Le capteur n&apos;a trouvé aucun tapis au centre. Vérifiez le tapis et chargez-le à nouveau.</translation>
    </message>
    <message>
        <source>cut_cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cut_continueAlign</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>cut_continue_calibration</source>
        <translation>Poursuivre le calibrage</translation>
    </message>
    <message>
        <source>cut_cutError_title</source>
        <translation>Anomalie de découpe détectée</translation>
    </message>
    <message>
        <source>cut_inch</source>
        <translation>po</translation>
    </message>
    <message>
        <source>cut_incompatible_calibration</source>
        <translation>%1 ne prend pas en charge ce calibrage. Connectez une machine compatible.</translation>
    </message>
    <message>
        <source>cut_incompatible_calibration_title</source>
        <translation>Machine non prise en charge</translation>
    </message>
    <message>
        <source>cut_leftRightError</source>
        <translation>Le tapis n&apos;est pas droit entre les guides gauche et droit. Chargez-le à nouveau.</translation>
    </message>
    <message>
        <source>cut_make_checking_fail2</source>
        <translation>La longueur du tapis de coupe ne correspond pas</translation>
    </message>
    <message>
        <source>cut_skipAlign_content</source>
        <translation>Sans le cadre d&apos;alignement, la machine risque de manquer l&apos;impression. L&apos;ignorer ?</translation>
    </message>
    <message>
        <source>cut_skipAlign_title</source>
        <translation>Ignorer le cadre d&apos;alignement ?</translation>
    </message>
    <message>
        <source>cut_calibrationPressureOutOfRange</source>
        <translation>Une pression d&apos;étalonnage de %1 est hors de la plage acceptée par la machine (0 à %2) : rien n&apos;a été envoyé à la machine. Vérifiez les réglages de pression du matériau.</translation>
    </message>
</context>
<context>
    <name>Calication</name>
    <message>
        <source>cut_ConsumableOnly</source>
        <translation>Uniquement pour %1</translation>
    </message>
</context>
<context>
    <name>ToastWidget</name>
    <message>
        <source>cut_Check</source>
        <translation>Voir</translation>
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
        <translation>Rien n&apos;a été collé : un texte d&apos;étiquette contient au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the copied elements are damaged or too large.</source>
        <translation>Rien n&apos;a été collé : les éléments copiés sont endommagés ou trop grands.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the label would hold more text than the editor can lay out at once.</source>
        <translation>Rien n&apos;a été collé : l&apos;étiquette contiendrait plus de texte que l&apos;éditeur ne peut en mettre en page à la fois.</translation>
    </message>
    <message>
        <source>The label was not opened: its texts are more than the editor can lay out at once.</source>
        <translation>L&apos;étiquette n&apos;a pas été ouverte : ses textes dépassent ce que l&apos;éditeur peut mettre en page à la fois.</translation>
    </message>
    <message>
        <source>Some pictures were left out: the pictures of one label hold at most %1 megapixels together.</source>
        <translation>Certaines images ont été omises : les images d&apos;une étiquette totalisent au plus %1 mégapixels.</translation>
    </message>
    <message>
        <source>Some pictures were left out: one picture holds at most %1 megapixels.</source>
        <translation>Certaines images ont été omises : une image compte au plus %1 mégapixels.</translation>
    </message>
    <message>
        <source>Some pictures were left out: one picture holds at most %1 megapixels, and the pictures of one label at most %2 megapixels together.</source>
        <translation>Certaines images ont été omises : une image compte au plus %1 mégapixels, et les images d&apos;une étiquette totalisent au plus %2 mégapixels.</translation>
    </message>
    <message>
        <source>The label was not opened: it holds more elements than the editor can show at once.</source>
        <translation>L&apos;étiquette n&apos;a pas été ouverte : elle contient plus d&apos;éléments que l&apos;éditeur ne peut en afficher à la fois.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the label would hold more elements than the editor can show at once.</source>
        <translation>Rien n&apos;a été collé : l&apos;étiquette contiendrait plus d&apos;éléments que l&apos;éditeur ne peut en afficher à la fois.</translation>
    </message>
</context>
<context>
    <name>KLLoginMgr</name>
    <message>
        <source>cut_SavedSignInKeyDamaged</source>
        <translation>Votre connexion enregistrée n&apos;a pas pu être ouverte : son fichier de clé sur cet ordinateur était endommagé et a été mis de côté. Reconnectez-vous.</translation>
    </message>
    <message>
        <source>cut_SavedSignInUnreadable</source>
        <translation>Votre connexion enregistrée n&apos;a pas pu être ouverte sur cet ordinateur. Reconnectez-vous.</translation>
    </message>
    <message>
        <source>cut_SavedSignInRefused</source>
        <translation>Votre connexion enregistrée n&apos;a pas été acceptée. Reconnectez-vous.</translation>
    </message>
    <message>
        <source>cut_SignInNotKept</source>
        <translation>Vous êtes connecté, mais la connexion n&apos;a pas pu être enregistrée sur cet ordinateur : vous devrez vous reconnecter au prochain démarrage.</translation>
    </message>
    <message>
        <source>cut_AccountServiceNoAnswer</source>
        <translation>le service de compte n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>cut_SavedSignInRetrying</source>
        <translation>Votre connexion enregistrée n&apos;a pas encore pu être utilisée (%1). Nouvel essai dans %2 s.</translation>
    </message>
    <message>
        <source>cut_SavedSignInNotAnswered</source>
        <translation>Votre connexion enregistrée n&apos;a pas pu être utilisée (%1). Connectez-vous maintenant, ou elle sera réessayée au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>View_PenBrushWidget</name>
    <message>
        <source>cut_NoPenList</source>
        <translation>Aucun stylo listé : la liste des stylos vient du service en ligne</translation>
    </message>
</context>
<context>
    <name>KLPdfWidget</name>
    <message>
        <source>cut_NoManualAvailable</source>
        <translation>Aucun manuel pour cette machine n&apos;est disponible dans cette version.</translation>
    </message>
</context>
</TS>
