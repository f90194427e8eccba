#include "server/ConfigFiles.h"

#include <tinyxml2.h>

namespace server {
namespace {

void writeSettings(const std::filesystem::path& file, const ConfigFiles::Settings& settings)
{
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewComment(" The local server writes this file anew at every start. "));
    tinyxml2::XMLElement* root = document.InsertEndChild(document.NewElement("config"))->ToElement();
    for (const auto& [key, value] : settings) {
        tinyxml2::XMLElement* setting = root->InsertNewChildElement("setting");
        setting->SetAttribute("key", key.c_str());
        setting->SetAttribute("value", value.c_str());
    }
    if (document.SaveFile(file.c_str()) != tinyxml2::XML_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

void ConfigFiles::write(const std::filesystem::path& folder) const
{
    std::filesystem::create_directories(folder);
    writeSettings(folder / "QXConfig.xml", device);
    writeSettings(folder / "SDKConfig.xml", channels);
    writeSettings(folder / "Deployment.xml", deployment);
}

} // namespace server
