// The booklet's words, a table a language.
#include "BookletWords.h"

#include <array>
#include <cstdlib>

namespace BookletWords {

namespace {

enum Language { English, German, French, Spanish };

Language Of(std::string_view language)
{
    if (language == "de")
        return German;
    if (language == "fr")
        return French;
    return language == "es" ? Spanish : English;
}

// Each piece: its name in a heading, and as the instruction's subject.
struct PieceWords {
    const char* Key;
    std::array<const char*, 4> Name, Subject;
};
constexpr PieceWords Pieces[] = {
    {"knight",
     {"knight", "Springer", "cavalier", "caballo"},
     {"the knight", "der Springer", "le cavalier", "el caballo"}},
    {"king", {"king", "König", "roi", "rey"}, {"the king", "der König", "le roi", "el rey"}},
    {"camel", {"camel", "Kamel", "chameau", "camello"}, {"the camel", "das Kamel", "le chameau", "el camello"}},
    {"zebra", {"zebra", "Zebra", "zèbre", "cebra"}, {"the zebra", "das Zebra", "le zèbre", "la cebra"}},
    {"giraffe", {"giraffe", "Giraffe", "girafe", "jirafa"}, {"the giraffe", "die Giraffe", "la girafe", "la jirafa"}},
    {"wazir", {"wazir", "Wesir", "wazir", "wazir"}, {"the wazir", "der Wesir", "le wazir", "el wazir"}},
    {"fers", {"fers", "Fers", "fers", "fers"}, {"the fers", "der Fers", "le fers", "el fers"}},
};

const PieceWords* Named(const BoardRules::Piece& piece)
{
    const std::string name = piece.Name();
    for (const PieceWords& words : Pieces)
        if (name == words.Key)
            return &words;
    return nullptr;
}

// A piece without a name of its own: "1,2+1,3 leaper" in each language.
std::string LeaperName(Language l, const BoardRules::Piece& piece)
{
    std::string leaps = piece.Name();
    if (const size_t space = leaps.find(' '); space != std::string::npos)
        leaps.resize(space);
    switch (l) {
    case German: return leaps + "-Springer";
    case French: return "sauteur " + leaps;
    case Spanish: return "saltador " + leaps;
    case English: break;
    }
    return leaps + " leaper";
}

}  // namespace

bool Known(std::string_view language)
{
    return language == "en" || language == "de" || language == "fr" || language == "es";
}

std::string OfLocale()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0')
            continue;
        const std::string language = std::string(value).substr(0, 2);
        return Known(language) ? language : "en";
    }
    return "en";
}

std::string Instruction(std::string_view language, const BoardRules::Piece* piece)
{
    const Language l = Of(language);
    const PieceWords* named = piece ? Named(*piece) : nullptr;
    static constexpr std::array<const char*, 4> AnyPiece{"the piece", "die Figur", "la pièce", "la pieza"};
    static constexpr std::array<const char*, 4> The{"the ", "der ", "le ", "el "};
    std::string subject = AnyPiece[l];
    if (named)
        subject = named->Subject[l];
    else if (piece)
        subject = The[l] + LeaperName(l, *piece);
    switch (l) {
    case German:
        return "Rätsel: Nummerieren Sie die Felder in der Reihenfolge, in der " + subject
            + " sie besucht, jedes genau einmal; jede gegebene Zahl bleibt stehen.";
    case French:
        return "Énigmes : numérotez les cases dans l'ordre où " + subject
            + " les visite, chacune une seule fois, en gardant chaque nombre donné.";
    case Spanish:
        return "Acertijos: numere las casillas en el orden en que " + subject
            + " las visita, cada una una sola vez, conservando cada número dado.";
    case English: break;
    }
    return "Puzzles: number the squares in the order " + subject + " visits them, each once, keeping every given.";
}

std::string Solutions(std::string_view language)
{
    static constexpr std::array<const char*, 4> Words{"Solutions", "Lösungen", "Solutions", "Soluciones"};
    return Words[Of(language)];
}

std::string Heading(std::string_view language, const BoardRules::Board& board, std::string_view grade, bool closed)
{
    const Language l = Of(language);
    static constexpr std::array<const char*, 4> By{" by ", " × ", " × ", " × "};
    std::string text = std::to_string(board.Rows) + By[l] + std::to_string(board.Columns) + " ";
    const PieceWords* named = Named(board.Mover);
    text += named ? named->Name[l] : LeaperName(l, board.Mover);
    if (board.Edges != BoardRules::Wrap::None) {
        const bool torus = board.Edges == BoardRules::Wrap::Torus;
        static constexpr std::array<const char*, 4> Cylinder{"cylinder", "Zylinder", "cylindre", "cilindro"};
        static constexpr std::array<const char*, 4> Torus{"torus", "Torus", "tore", "toro"};
        text += ", " + std::string(torus ? Torus[l] : Cylinder[l]);
    }
    if (const int32_t blocked = board.BlockedCount(); blocked > 0) {
        static constexpr std::array<const char*, 4> One{" square blocked", " Feld gesperrt", " case bloquée",
                                                        " casilla bloqueada"};
        static constexpr std::array<const char*, 4> Many{" squares blocked", " Felder gesperrt", " cases bloquées",
                                                         " casillas bloqueadas"};
        text += ", " + std::to_string(blocked) + (blocked == 1 ? One[l] : Many[l]);
    }
    static constexpr std::array<std::array<const char*, 4>, 3> Grades{{{"easy", "leicht", "facile", "fácil"},
                                                                       {"medium", "mittel", "moyen", "medio"},
                                                                       {"hard", "schwer", "difficile", "difícil"}}};
    static constexpr const char* GradeKeys[] = {"easy", "medium", "hard"};
    for (size_t g = 0; g < 3; ++g)
        if (grade == GradeKeys[g])
            text += ", " + std::string(Grades[g][l]);
    static constexpr std::array<const char*, 4> Closed{"closed", "geschlossen", "fermé", "cerrado"};
    if (closed)
        text += ", " + std::string(Closed[l]);
    return text;
}

std::string Code(std::string_view language, const std::string& code)
{
    return (Of(language) == Spanish ? "Código: " : "Code: ") + code;
}

std::string Seed(std::string_view language, uint64_t seed)
{
    static constexpr std::array<const char*, 4> Words{"seed ", "Startwert ", "tirage ", "semilla "};
    return Words[Of(language)] + std::to_string(seed);
}

std::string DefaultTitle(std::string_view language)
{
    static constexpr std::array<const char*, 4> Words{"Knight's tour puzzles", "Springerrätsel", "Énigmes du cavalier",
                                                      "Acertijos del caballo"};
    return Words[Of(language)];
}

}  // namespace BookletWords
