// The document's undo history: every change a user makes to the document
// (a square blocked, the piece, the size, a move by hand, a tour found) goes through Record
// as one command on one undo stack, kept as the document before and after,
// so Undo and Redo put either back whole. A new document (opened, entered,
// made, a solution) starts a history of its own: undo never goes past a
// document's beginning. The stack's clean state (what was last opened or
// saved) is what marks the title changed. The Edit menu's Undo and Redo are
// named by what they undo; a move by hand is one such change.
#pragma once

#include "BoardDocument.h"

#include <QObject>
#include <QString>

#include <functional>

class QUndoStack;
class TWindowMenu;

class TDocumentHistory : public QObject {
    Q_OBJECT
public:
    TDocumentHistory(BoardDocument& document, TWindowMenu* menu, QObject* parent);

    QUndoStack* Stack() const { return FStack; }
    // `change` made to the document as one command named `text`; nothing is
    // kept where it left the document as it was. While Undo or Redo puts a
    // document back, changes the window makes in showing it are not the
    // user's: they are not made at all.
    void Record(const QString& text, const std::function<void()>& change);
    bool Restoring() const { return FRestoring; }
    // The document as it stands is what its file holds (opened or saved).
    void MarkSaved();
    // The Edit menu's Undo and Redo: their names and whether they can.
    void ShowInMenu();

signals:
    // Undo or Redo put a document back: the window shows it afresh.
    void Restored();

private:
    friend class TDocumentChange;
    void Put(const BoardDocument::State& state);
    void Undo();
    void Redo();

    BoardDocument& FDocument;
    TWindowMenu* FMenu;
    QUndoStack* FStack;
    bool FRestoring = false;
    uint64_t FGeneration;
};
