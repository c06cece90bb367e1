#pragma once
// Writes a character into a "*.hcs" document through the typed nodes, and
// says what makes a document too large to be a character file.

#include "core/model/uHalvaneCharacter.h"

#include <pugixml.hpp>

#include <cstddef>
#include <string>

namespace halvane::xmlstore {

// Checks that keep Save from writing a file that Load would refuse or that
// would make a reader index past a table.
void CheckSavable(const THalvaneCharacter& c, const std::string& subject);

void BuildDocument(const THalvaneCharacter& c, pugi::xml_document& document);

class TStringWriter : public pugi::xml_writer {
public:
    std::string Text;
    void write(const void* data, std::size_t size) override {
        Text.append(static_cast<const char*>(data), size);
    }
};

std::string Mebibytes(std::size_t bytes);

// What makes a written document of size bytes large, in words: the largest
// of its texts and lists, as many as make up half of it.
std::string WhatMakesItLarge(const pugi::xml_document& document, std::size_t size);

} // namespace halvane::xmlstore
