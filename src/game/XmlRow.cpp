#include "game/XmlRow.h"

#include "engine/files/FileUtils.h"
#include "game/PairText.h"

#include <tinyxml2.h>

#include <cctype>
#include <locale>
#include <sstream>

namespace {

/// The briefing tables name their rows by number, which XML forbids. Such names wear this mark while they are parsed.
constexpr std::string_view kNumberMark = "number:";

std::string markNumericNames(std::string_view xml)
{
    std::string marked;
    for (char character : xml) {
        if (std::isdigit(static_cast<unsigned char>(character)) && (marked.ends_with('<') || marked.ends_with("</")))
            marked += kNumberMark;
        marked += character;
    }
    return marked;
}

XmlRow toRow(const tinyxml2::XMLElement& element)
{
    XmlRow row{.name = element.Name()};
    if (row.name.starts_with(kNumberMark))
        row.name.erase(0, kNumberMark.size());
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
        row.attributes.emplace(attribute->Name(), attribute->Value());
    for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        row.children.push_back(toRow(*child));
    return row;
}

} // namespace

std::optional<std::vector<XmlRow>> XmlRow::readTable(const std::string& file)
{
    const auto xml = vela2d::FileUtils::getInstance()->readFile(file);
    tinyxml2::XMLDocument document;
    if (!xml || document.Parse(markNumericNames(*xml).c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        return std::nullopt;
    return toRow(*document.RootElement()).children;
}

std::string XmlRow::text(std::string_view attribute) const
{
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? std::string() : found->second;
}

int XmlRow::integer(std::string_view attribute) const
{
    return PairText::leadingNumber(text(attribute));
}

float XmlRow::real(std::string_view attribute) const
{
    // The Java side sets the process's locale, in which the decimal point may be a comma.
    std::istringstream digits(text(attribute));
    digits.imbue(std::locale::classic());
    double value = 0;
    digits >> value;
    return static_cast<float>(value);
}
