#pragma once

#include "imagedata.h"
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QFrame;
class QLabel;
class QThread;

// The upload box of the image library: a dashed drop frame with a button
// and a link that open a file dialog. Each accepted file is read by an
// image worker of its own; the record goes on with sig_entryEditImg.
class UploadPageView : public QWidget
{
    Q_OBJECT
public:
    explicit UploadPageView(QWidget* parent = nullptr);
    ~UploadPageView() override;

    // 0: the wizard was opened from the home page, else from the canvas.
    void setShowType(int type) { m_showType = type; }
    // The suffixes a picked or dropped file may have, lower case.
    static const QStringList& acceptedSuffixes();
    // The file dialog's one filter: "Images ( *.svg ... *.heic)" trimmed.
    static QString dialogFilter();

    // Read access for tests.
    QFrame* dropFrame() const { return m_pFrame; }
    QLabel* tipLabel() const { return m_pTipLabel; }
    QString defaultPrompt() const;
    QString unsupportedPrompt() const;

signals:
    // reason: why a file could not be read (empty: the common word).
    void sig_entryEditImg(QString baseFilePath, IMAGE_DATA imgData, bool isSvg, bool bSuccess = true,
                          QString reason = QString());
    void sig_showLoading();
    void sig_hideLoading();
    void sig_loadLocalImage(QString filePath);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void initUI();
    void openFileDialog();
    void loadLocalFile(const QString& filePath);
    void onResult(const IMAGE_DATA& result, bool isSvg, const QString& filePath, QThread* thread);
    void onError(const QString& filePath, const QString& reason, QThread* thread);
    void UploadElementClick();
    void registerResultPage();
    bool insideFrame(const QPoint& pos) const;
    QString link() const;

    QFrame* m_pFrame = nullptr;
    QLabel* m_pTipLabel = nullptr;
    QLabel* m_pTypesLabel = nullptr;
    int m_showType = 0;
    QList<QPointer<QThread>> m_threads;
};
