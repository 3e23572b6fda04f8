#pragma once

#include <QObject>
#include <QPointer>

class CanvasPaper;

// The editing actions the label editor's pages bind to menus, buttons and
// keys: whether each can run now and running it, with a revision that
// changes at most once per event-loop pass when the paper's answers may have.
class CanvasActionController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(CanvasPaper* canvas READ canvas WRITE setCanvas NOTIFY canvasChanged FINAL)
    Q_PROPERTY(qulonglong actionStateRevision READ revision NOTIFY actionStateChanged FINAL)
    Q_PROPERTY(qulonglong revision READ revision NOTIFY actionStateChanged FINAL)

public:
    enum Action {
        ClearSelection = 0,
        DeleteSelection = 1,
        Copy = 2,
        Cut = 3,
        Paste = 4,
        Duplicate = 5,
        SelectAll = 6,
        Undo = 7,
        Redo = 8,
        BringToFront = 9,
        SendToBack = 10,
        BringForward = 11,
        SendBackward = 12,
        Cancel = 13
    };
    Q_ENUM(Action)

    explicit CanvasActionController(QObject* parent = nullptr);

    CanvasPaper* canvas() const { return m_paper; }
    void setCanvas(CanvasPaper* paper);
    qulonglong revision() const { return m_revision; }

    Q_INVOKABLE bool canExecute(Action action) const;
    Q_INVOKABLE bool execute(Action action);
    Q_INVOKABLE bool canTrigger(Action action) const { return canExecute(action); }
    Q_INVOKABLE void trigger(Action action) { execute(action); }

signals:
    void canvasChanged();
    void actionStateChanged();

private:
    void scheduleUpdate();

    QPointer<CanvasPaper> m_paper;
    qulonglong m_revision = 0;
    bool m_updatePending = false;
};
