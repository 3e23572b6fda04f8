#pragma once

#include <QFrame>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QUrl>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

// A child frame laid over the whole main window that centres a Qt Quick
// scene, on a dim veil or on nothing, in a white rounded card or bare. It
// follows the main window's size and, when asked, closes on a press outside
// the scene or on Esc. Closing deletes it.
class KLQuickWidget : public QFrame
{
    Q_OBJECT
public:
    KLQuickWidget(QWidget* parent, bool dimBackground, bool borderless);

    // The scene's root item; null before a source has loaded.
    QQuickItem* rootObject() const;
    QQmlEngine* engine() const;
    // Sets a property on the scene's root context; use it before setSource.
    void setContextProperty(const QString& name, QObject* value);
    void setCloseOnOutsideClick(bool close) { m_closeOnOutsideClick = close; }
    bool closeOnOutsideClick() const { return m_closeOnOutsideClick; }
    QQuickWidget* quickView() const { return m_view; }

public slots:
    void setSource(const QUrl& url);
    void setContent(const QUrl& url, QQmlComponent* component, QObject* item);

signals:
    void statusChanged(QQuickWidget::Status status);
    void sceneGraphError(QQuickWindow::SceneGraphError error, const QString& message);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QQuickWidget* m_view = nullptr;
    bool m_closeOnOutsideClick = false;
};
