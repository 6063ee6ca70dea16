/*
 * Holds the language tables and turns a code into its index in a translation array.
 */
#include "services/language/LangSource.h"

// Goes in step with arrSrc: index 8 is "ko" here and "Корейский" there. Reordering would shift
// every translation array, and a dropped entry would still compile, leaving an empty last code.
const std::array<std::string, LangSource::SlotCount> LangSource::arr = {
    "en", "fr", "vi", "es", "it", "de", "hi", "zh", "ko", "ar", "id", "pt", "bn"};

const std::map<std::string, std::string> LangSource::src = {
    {"en", "английский"},  {"fr", "французский"}, {"vi", "вьетнамский"},      {"es", "испанский"},
    {"it", "итальянский"}, {"de", "немецкий"},    {"hi", "хинди(Индийский)"}, {"zh", "китайский"},
    {"ko", "корейский"},   {"ar", "Арабский"},    {"id", "Индонезийский"},    {"pt", "Португальский"},
    {"bn", "Бенгальский"}};

const std::array<std::string, LangSource::SlotCount> LangSource::arrSrc = {
    "Английский", "Французский", "Вьетнамский", "Испанский",     "Итальянский",   "Немецкий",   "Хинди",
    "Китайский",  "Корейский",   "Арабский",    "Индонезийский", "Португальский", "Бенгальский"};

// The match is exact, case included: "de" gives 5, "DE" gives -1.
int LangSource::SlotOf(const std::string& code) {
    for (int i = 0; i < SlotCount; ++i)
        if (arr[size_t(i)] == code) return i;
    return -1;
}
