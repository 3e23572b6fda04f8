#pragma once

#include "uiparts_global.h"

#include <QMargins>
#include <QWidget>

namespace Kalvo {

// A picture cut to the ellipse inscribed in the widget (less its margins),
// which acts as a button only inside that ellipse.
class UIPARTS_EXPORT KLCircleButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool enableClick READ isClickEnabled WRITE setClickEnabled NOTIFY clickEnabledChanged)
    Q_PROPERTY(bool pointingHandCursor READ isPointingHandCursorEnabled WRITE setPointingHandCursorEnabled NOTIFY
                   pointingHandCursorChanged)

public:
    explicit KLCircleButton(QWidget* parent = nullptr, bool clickEnabled = false, bool pointingHand = false);

    // A file or resource path, read at every repaint.
    void setPixmap(const QString& path);
    bool isClickEnabled() const;
    void setClickEnabled(bool enabled);
    bool isPointingHandCursorEnabled() const;
    void setPointingHandCursorEnabled(bool enabled);
    void setKLMargins(const QMargins& margins);

signals:
    void clicked();
    void clickEnabledChanged(bool enabled);
    void pointingHandCursorChanged(bool enabled);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect innerRect() const;
    bool inEllipse(const QPoint& point) const;

    QString m_path;
    bool m_clickEnabled;
    bool m_pointingHand;
    QMargins m_margins;
};

}
