/*
 * Declares the reversible edits of the label canvas and the history that runs them. Each command
 * stores what it needs to go both ways, either the old and the new value or an item with its
 * place, so undo() and redo() can alternate without limit. Since items are held by plain pointers,
 * an item must outlive every command that names it, even while it is off the paper.
 */
#pragma once

#include "canvasitem.h"
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

class CanvasPaper;
class CanvasText;

// One undoable change of the label canvas. Commands hold plain pointers to
// the paper and its items and never free an item.
class CanvasCommand : public QObject
{
    Q_OBJECT
public:
    explicit CanvasCommand(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    // Must leave the canvas as it was after the first run, since commands later in the history
    // build on that state.
    virtual void redo() = 0;
    virtual void undo() = 0;
    virtual QString text() const { return QStringLiteral("Command"); }
};

class AddItemCommand : public CanvasCommand
{
public:
    AddItemCommand(CanvasPaper* paper, CanvasItem* item);
    void redo() override;
    void undo() override;

private:
    CanvasPaper* m_paper;
    CanvasItem* m_item;
    // Set by the first redo(), which changes nothing.
    bool m_appliedOnce = false;
};

// Takes an item off the paper without destroying it, so that undo() can bring back the same object
// and older commands still point to it.
class DeleteItemCommand : public CanvasCommand
{
public:
    DeleteItemCommand(CanvasPaper* paper, CanvasItem* item, int index);
    void redo() override;
    void undo() override;

private:
    CanvasPaper* m_paper;
    CanvasItem* m_item;
    // Place in the paper's item order before the removal.
    qint32 m_index;
};

// Covers moving, resizing and rotating, as the snapshot holds position, size and angle together.
class GeometryChangeCommand : public CanvasCommand
{
public:
    GeometryChangeCommand(CanvasItem* item, const GeomSnapshot& before, const GeomSnapshot& after);
    void redo() override;
    void undo() override;

private:
    CanvasItem* m_item;
    GeomSnapshot m_before;
    GeomSnapshot m_after;
};

class TextEditCommand : public CanvasCommand
{
public:
    TextEditCommand(CanvasText* item, const QString& before, const QString& after);
    void redo() override;
    void undo() override;
    QString text() const override { return QStringLiteral("Edit text"); }

private:
    CanvasText* m_item;
    QString m_before;
    QString m_after;
};

class ZOrderChangeCommand : public CanvasCommand
{
public:
    ZOrderChangeCommand(CanvasPaper* paper, const QList<CanvasItem*>& before, const QList<CanvasItem*>& after);
    void redo() override;
    void undo() override;
    QString text() const override { return QStringLiteral("Change z-order"); }

private:
    CanvasPaper* m_paper;
    // Complete orders handed to applyItemOrder(), not single moves, so neither direction has to be
    // calculated.
    QList<CanvasItem*> m_before;
    QList<CanvasItem*> m_after;
};

// Groups several commands into one undo step. They run in the order added and are undone in
// reverse; addCommand() takes ownership and does not run the command.
class MacroCommand : public CanvasCommand
{
public:
    explicit MacroCommand(const QString& text);
    ~MacroCommand() override;
    void addCommand(CanvasCommand* command);
    bool isEmpty() const { return m_children.isEmpty(); }
    void redo() override;
    void undo() override;
    QString text() const override { return m_text; }

private:
    QList<CanvasCommand*> m_children;
    QString m_text;
};

// The label's linear, unbounded undo history.
class CanvasCommandStack : public QObject
{
    Q_OBJECT
public:
    explicit CanvasCommandStack(QObject* parent = nullptr);
    void push(CanvasCommand* command);
    void undo();
    void redo();
    void clear();
    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    bool isExecuting() const { return m_executing; }
    int count() const { return m_undo.size(); }
    // The next command to undo, or null.
    const CanvasCommand* top() const { return m_undo.isEmpty() ? nullptr : m_undo.last(); }

signals:
    void canUndoRedoChanged();

private:
    QVector<CanvasCommand*> m_undo;
    QVector<CanvasCommand*> m_redo;
    // True while undo() or redo() of the stack runs a command, but not during the first run inside
    // push().
    bool m_executing = false;
};
