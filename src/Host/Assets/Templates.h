#pragma once

#include "Host/Scene/Node.h"

#include <map>

namespace annals {

class TemplateReader;

/// Makes node trees from the XML templates, each named by its path below the assets: "UI/FBMain".
/// A template is read once; instances are copies of it. docs/TEMPLATES.md describes the format.
class Templates {
public:
    explicit Templates(Scene& scene);
    ~Templates();

    bool has(std::string_view name) const;
    /// The template itself, outside the scene: to look at and to `clone`. Empty when it is missing, which is the
    /// caller's to report, or malformed, which is an error in the log.
    Ref<Node> LoadPrefab(std::string_view name);
    /// A new instance at the top of the scene, named "FBMain(Clone)". A missing template is a warning in the log.
    Ref<Node> instantiate(std::string_view name);

private:
    Scene& scene_;
    std::unique_ptr<TemplateReader> reader_;
    std::map<std::string, std::unique_ptr<Node>, std::less<>> loaded_;
};

} // namespace annals
