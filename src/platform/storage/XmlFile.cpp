/*
 * Converts between pugixml documents and text, leaving name checks, disk access and atomic
 * replacement to SaveFiles. Load empties the document before reading, so a missing file does not
 * leave earlier contents behind.
 */
#include "platform/storage/XmlFile.h"

#include <sstream>
#include <string>

#include "platform/base/Log.h"
#include "platform/storage/SaveFiles.h"

bool XmlFile::Save(std::string_view name, const pugi::xml_document& doc) {
    std::ostringstream text;
    doc.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return SaveFiles::WriteText(name, text.str());
}

bool XmlFile::Load(std::string_view name, pugi::xml_document& doc) {
    doc.reset();
    auto text = SaveFiles::ReadText(name);
    if (!text) return false;
    pugi::xml_parse_result result = doc.load_buffer(text->data(), text->size());
    if (!result) {
        Log::Error(std::string(name) + ": " + result.description() + " at byte " +
                   std::to_string(result.offset));
        // A failed parse can leave the nodes read before the error in the document; they are
        // dropped.
        doc.reset();
        return false;
    }
    return true;
}
