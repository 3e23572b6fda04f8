/*
 * Declares a widget built around an UploadCanvasView and a ClipItem, with buttons and a line edit
 * for undo, redo, zoom and replacing the picture. The picture being worked on is held in
 * m_curImageData, earlier and later states in m_history, and a cut-out in m_cutOutImage. Replacing
 * and cutting out report back through private handlers for a result or an error, and the cut-out
 * has a third for cancelling. The wizard talks to the page through public slots and sig_ signals,
 * and reads its state through the inline accessors.
 */
#pragma once

#include "clipitem.h"
#include "edithistory.h"
#include "imagedata.h"
#include "klwarningwidget.h"
#include "uploadtoast.h"
#include <QImage>
#include <QPointer>
#include <QWidget>

// Pointers and QPointer are the sole uses of these classes here, so a declaration is enough. Code
// that does more with canvas() or undoButton() than pass the pointer on has to include the class's
// own header.
class ImageProcess;
class QFrame;
class QLineEdit;
class QPushButton;
class QThread;
class UploadCanvasView;

// The upload wizard's edit step: the picture on the edit canvas with the
// tool strip, an undo history of every edit, a zoom bar, replacing the
// picture, and the automatic cut-out through the segmentation service.
class ImageEditPageView : public QWidget
{
    Q_OBJECT
public:
    explicit ImageEditPageView(QWidget* parent = nullptr, int mode = 0);
    ~ImageEditPageView() override;

    void loadImageFile(const QString& path);
    void resetEdits();
    void setImageData(IMAGE_DATA data);
    IMAGE_DATA takeEditedImage();
    // True when leaving loses no edit.
    bool checkCurrentStep();
    // The cut-out's time limit for requests started afterwards.
    void setCutOutLimitMs(int ms);

    // Read access for the wizard and for tests.
    int currentStep() const { return m_nStep; }
    int historySize() const { return m_history.size(); }
    // Not const like its neighbours, so it cannot be called on a const page. The index goes
    // straight to EditHistory::at, and historySize() tells how many entries there are.
    IMAGE_DATA historyEntry(int index) { return m_history.at(index); }
    // Returns the struct by value: assigning to a field of the result leaves the page's own
    // m_curImageData as it was.
    IMAGE_DATA currentImageData() const { return m_curImageData; }
    // The image itself is the flag. Setting m_cutOutImage to a null QImage is what turns this
    // false, so there is no second variable to keep in step.
    bool hasCutOutResult() const { return !m_cutOutImage.isNull(); }
    UploadCanvasView* canvas() const { return m_pCanvas; }
    ClipItem* clipItem() const { return m_pClipItem; }
    QPushButton* undoButton() const { return m_pUndoBtn; }
    QPushButton* redoButton() const { return m_pRedoBtn; }
    QPushButton* zoomInButton() const { return m_pInBtn; }
    QPushButton* zoomOutButton() const { return m_pOutBtn; }
    QPushButton* replaceButton() const { return m_pReplaceBtn; }
    QLineEdit* scaleEdit() const { return m_pScaleEdit; }
    QFrame* controlFrame() const { return m_pControlFrame; }
    QFrame* spacer() const { return m_pSpacer; }
    // Gives null once the toast has been destroyed, because the member behind it is a QPointer.
    // The same holds for replaceWarning().
    UploadToast* loadingMask() const { return m_pLoadingMask; }
    KLWarningWidget* replaceWarning() const { return m_pReplaceWarning; }

public slots:
    void Undo();
    void Redo();
    void slot_autoCutOut(bool state);
    void slot_choseMatting();
    void slot_imageEdit(Manual_Type manualType);
    void slot_replaceImage();
    void slot_scaleEditingFinished();
    void slot_next();

signals:
    void loginFromInvalidLogin();
    void sig_nextPage(int index);
    void sig_prePage(int index);
    void sig_autoMatting(QString filePath);
    void sig_loadLocalImage(QString filePath);
    void sig_showLoading();
    void sig_hideLoading();
    void sig_btnTextChange(bool statue);
    void sig_updateFileName(QString fileName);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void initUi();
    void initImageProcess();
    bool canUndo() const;
    bool canRedo() const;
    void addHistoryStep();
    void updateUndoRedoState();
    void openLocalImage();
    void onReplaceResult(const IMAGE_DATA& result, QThread* thread);
    void onReplaceError(const QString& error, QThread* thread);
    void onCutOutResult(const QImage& image, const QString& filePath);
    void onCutOutError(const QString& error);
    void onCutOutCancelled();
    void onManualEdit(bool enableRestore);
    void onCanvasRefitted();
    void zoomOutStep();
    void zoomInStep();
    void onCanvasScale(float scale);
    void reconnectScaleEdit(bool connectIt);
    void showLoadingMask(const QString& text, bool closable);
    void closeLoadingMask();
    void updateSpacer();
    QWidget* popupHost() const;

    QPushButton* m_pReplaceBtn = nullptr;
    QLineEdit* m_pScaleEdit = nullptr;
    QPushButton* m_pUndoBtn = nullptr;
    QPushButton* m_pRedoBtn = nullptr;
    QPushButton* m_pInBtn = nullptr;
    QPushButton* m_pOutBtn = nullptr;
    UploadCanvasView* m_pCanvas = nullptr;
    QFrame* m_pEditFrame = nullptr;
    QFrame* m_pControlFrame = nullptr;
    QFrame* m_pSpacer = nullptr;
    ClipItem* m_pClipItem = nullptr;
    // These two popups may be destroyed while the page lives on. QPointer then turns null instead
    // of dangling, so test it before each use.
    QPointer<UploadToast> m_pLoadingMask;
    QPointer<KLWarningWidget> m_pReplaceWarning;
    int m_nStep = 0;
    EditHistory m_history;
    int m_nMode = 0;
    IMAGE_DATA m_curImageData;
    ImageProcess* m_pImageProcess = nullptr;
    QThread* m_pProcessThread = nullptr;
    QImage m_cutOutImage;
    // An entry turns null when its QThread is deleted, but the list does not shrink by itself, so
    // a loop over it has to skip nulls.
    QList<QPointer<QThread>> m_loadThreads;
};
