// The document's undo history (see DocumentHistory.h).
#include "DocumentHistory.h"

#include "WindowMenu.h"

#include <QAction>
#include <QUndoCommand>
#include <QUndoStack>

// One change: the document before and after it.
class TDocumentChange : public QUndoCommand {
public:
    TDocumentChange(TDocumentHistory& history, const QString& text, BoardDocument::State before,
                    BoardDocument::State after)
        : QUndoCommand(text), FHistory(history), FBefore(std::move(before)), FAfter(std::move(after))
    {
    }
    void undo() override { FHistory.Put(FBefore); }
    void redo() override
    {
        // Pushed once the change is made: the first redo has nothing to do.
        if (FDone)
            FHistory.Put(FAfter);
        FDone = true;
    }

private:
    TDocumentHistory& FHistory;
    BoardDocument::State FBefore, FAfter;
    bool FDone = false;
};

TDocumentHistory::TDocumentHistory(BoardDocument& document, TWindowMenu* menu, QObject* parent)
    : QObject(parent), FDocument(document), FMenu(menu), FStack(new QUndoStack(this)),
      FGeneration(document.Generation())
{
    connect(menu->Undo, &QAction::triggered, this, &TDocumentHistory::Undo);
    connect(menu->Redo, &QAction::triggered, this, &TDocumentHistory::Redo);
    connect(FStack, &QUndoStack::indexChanged, this, &TDocumentHistory::ShowInMenu);
    connect(FStack, &QUndoStack::cleanChanged, this, [this](bool clean) { FDocument.SetModified(!clean); });
    // A new document (opened, entered, made, a solution) starts a history of
    // its own: undo never goes past a document's beginning.
    document.Listen([this] {
        if (FDocument.Generation() == FGeneration)
            return;
        FGeneration = FDocument.Generation();
        const bool modified = FDocument.Modified();
        FStack->clear();
        if (modified)
            FStack->resetClean();  // never saved: no state of it is clean
        FDocument.SetModified(modified);
    });
}

void TDocumentHistory::Record(const QString& text, const std::function<void()>& change)
{
    if (FRestoring)
        return;
    const uint64_t generation = FDocument.Generation();
    BoardDocument::State before = FDocument.Snapshot();
    change();
    BoardDocument::State after = FDocument.Snapshot();
    if (after == before || FDocument.Generation() != generation)
        return;  // no change, or a new document with a history of its own
    FStack->push(new TDocumentChange(*this, text, std::move(before), std::move(after)));
}

void TDocumentHistory::MarkSaved() { FStack->setClean(); }

void TDocumentHistory::ShowInMenu()
{
    QAction* undo = FMenu->Undo;
    QAction* redo = FMenu->Redo;
    undo->setText(FStack->canUndo() ? tr("&Undo %1").arg(FStack->undoText()) : tr("&Undo"));
    redo->setText(FStack->canRedo() ? tr("&Redo %1").arg(FStack->redoText()) : tr("&Redo"));
    undo->setEnabled(FStack->canUndo());
    redo->setEnabled(FStack->canRedo());
}

void TDocumentHistory::Undo() { FStack->undo(); }

void TDocumentHistory::Redo() { FStack->redo(); }

void TDocumentHistory::Put(const BoardDocument::State& state)
{
    FRestoring = true;
    FDocument.Restore(state);
    emit Restored();
    FRestoring = false;
}
