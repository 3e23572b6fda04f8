#pragma once

#include <QObject>

class QUndoStack;
class SVGElementUndoCommand;

// The document's undo stack: a thin owner of one QUndoStack. Pushing runs
// the command's redo once and discards the commands undone before.
class SVGElementUndoManager : public QObject
{
    Q_OBJECT
public:
    explicit SVGElementUndoManager(QObject* parent = nullptr);
    ~SVGElementUndoManager() override;

    // Takes ownership of command and runs its redo.
    void push(SVGElementUndoCommand* command);
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    int count() const;
    // True while command is on the stack and not undone. The pointer is
    // only compared, so it may name a command already freed.
    bool IsDone(const SVGElementUndoCommand* command) const;
    // Deletes every command.
    void clear();

private:
    QUndoStack* m_pStack = nullptr;
};
