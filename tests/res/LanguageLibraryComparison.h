// What a language library lacks or changes against the program's English
// resources, one line per finding; and the printf codes of a text.
#pragma once

#include "ResourceInventory.h"

std::vector<std::string> LanguageLibraryProblems(const CResourceInventory& english, const CResourceInventory& library);

std::vector<std::string> PrintfCodes(const std::u16string& sText);
bool HaveSamePrintfCodes(const std::u16string& sEnglish, const std::u16string& sTranslated);
