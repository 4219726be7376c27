// Which model's piece a module's accessor answers: the model in use, the document's or a held model's while one of
// its steps runs. The document layer points each piece at the model's own; what runs with no document at all (a
// lower layer's own tests, a tool) reads a stand-in of each piece that lives as long as the program.
#pragma once

// What makes the stand-in of a whole model's pieces and points every accessor at it, when a piece is asked for with no
// model in use: set by the files, which hold a model's pieces as one, so that each accessor and the open model answer
// the same stand-in from the first read on.
inline void (*&ModelPiecesStandInMaker())() {
    static void (*maker)() = nullptr;
    return maker;
}

template <class Piece>
class ModelPieceInUse {
public:
    // Inline and one load: the run's loops and the drawing read the pieces through it.
    static Piece& get() {
        Piece* piece = pointer();
        return piece ? *piece : noneInUse();
    }
    // Points the accessor at `next` (nullptr: the stand-in); answers what it answered before.
    static Piece* set(Piece* next) {
        Piece* previous = pointer();
        pointer() = next;
        return previous;
    }

private:
    // A pointer's function-local static is constant-initialised: no guard on the load.
    static Piece*& pointer() {
        static Piece* inUse = nullptr;
        return inUse;
    }
    static Piece& noneInUse() {
        if (void (*make)() = ModelPiecesStandInMaker()) {
            make();
            if (Piece* piece = pointer()) return *piece;
        }
        return standIn();
    }
    static Piece& standIn() {
        static Piece piece;
        return piece;
    }
};
