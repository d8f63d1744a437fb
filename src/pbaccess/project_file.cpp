#include "pbaccess/project_file.h"

#include "platform/text/names.h"
#include "platform/xml_document.h"

namespace tavimor {
namespace {

// The value of attribute `name` of every child `childName` of `parent`, empty ones left out.
std::vector<std::string> childAttributes(const XmlElement& parent, std::string_view childName, std::string_view name) {
  std::vector<std::string> values;
  for (const XmlElement& child : parent.children) {
    if (!sameName(child.name, childName)) continue;
    if (const std::string* value = child.attribute(name); value && !value->empty()) values.push_back(*value);
  }
  return values;
}

}  // namespace

TargetFileError readProjectXml(std::string_view bytes, TargetFile& target, std::string& fault) {
  target = {};
  XmlParseResult document = parseXmlDocument(bytes);
  if (!document.ok) {
    fault = std::move(document.fault);
    return TargetFileError::NotXml;
  }
  const XmlElement* application = document.root.child("Application");
  const std::string* appName = application ? application->attribute("Name") : nullptr;
  if (!appName || appName->empty()) return TargetFileError::NoAppName;
  const XmlElement* libraries = document.root.child("Libraries");
  if (!libraries) return TargetFileError::NoLibList;
  std::vector<std::string> list = childAttributes(*libraries, "Library", "Path");
  if (list.empty()) return TargetFileError::NoLibList;
  const std::string* appEntry = libraries->attribute("AppEntry");
  target.AppName = *appName;
  target.AppLib = appEntry && !appEntry->empty() ? *appEntry : list.front();
  target.LibList = std::move(list);
  return TargetFileError::None;
}

TargetFileError readSolutionXml(std::string_view bytes, WorkspaceFile& workspace, std::string& fault) {
  workspace = {};
  XmlParseResult document = parseXmlDocument(bytes);
  if (!document.ok) {
    fault = std::move(document.fault);
    return TargetFileError::NotXml;
  }
  const XmlElement* projects = document.root.child("Projects");
  if (!projects) return TargetFileError::NoTargets;
  std::vector<std::string> list = childAttributes(*projects, "Project", "Path");
  if (list.empty()) return TargetFileError::NoTargets;
  workspace.Targets = std::move(list);
  if (const std::string* defaultProject = projects->attribute("Default")) workspace.DefaultTarget = *defaultProject;
  return TargetFileError::None;
}

}  // namespace tavimor
