#pragma once

#include "cutsize.h"

#include <QFrame>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <string>

class QLabel;
class QPushButton;

// The warning card of a layer row: a bold title, a wrapped explanation, a
// close button and, for size warnings, a button that fits the element to
// the largest size its mat or print area allows. It floats inside the
// layer panel in a frameless dialog and can be dragged within the panel.
// GUI thread.
class ItemWarnFrame : public QFrame
{
    Q_OBJECT
public:
    ItemWarnFrame(const QString& title, const QString& content, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setContent(const QString& content);
    // 0 hides the auto-adjust button, 1 and 2 show it; others change nothing.
    void setType(int type);
    void setWarnData(std::wstring id, QRectF rect, CUTSIZE size);

    QLabel* titleLabel() const { return m_pTitleLabel; }
    QLabel* contentLabel() const { return m_pContentLabel; }
    QPushButton* closeButton() const { return m_pCloseBtn; }
    QPushButton* changePageButton() const { return m_pChangePageBtn; }
    QPushButton* autoSizeButton() const { return m_pAutoSizeBtn; }

signals:
    void sig_changePage();
    void sig_autoSize(std::wstring id, QRectF rect, CUTSIZE size);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pContentLabel = nullptr;
    QPushButton* m_pCloseBtn = nullptr;
    QPushButton* m_pChangePageBtn = nullptr;
    QPushButton* m_pAutoSizeBtn = nullptr;
    std::wstring m_id;
    QRectF m_rect;
    CUTSIZE m_size;
    QPoint m_lastPos;
};
