"""Writes the model class of every <view> and <item> in the layouts, and the list that registers them.

usage: generate.py PROJECT_DIR OUTPUT_DIR

A logic or show-data class that vorna-game/ declares is used as it is; an element without one gets the plain template.
A file is rewritten only when its text changes, so moving things about in a layout compiles nothing.
"""
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path
from xml.parsers import expat

BANNER = "// Generated from the layouts in content/ui/. Do not edit.\n"
BOXES = {"box", "row", "column", "grid", "group", "back", "front"}
PARTS = {"controller": "ui::Controller", "transition": "ui::Transition"}
KINDS = {
    "component": ("ui::Component", "BaseItemModel"),
    "button": ("ui::Button", "BaseButtonModel"),
    "progress": ("ui::ProgressBar", "BaseProgressBarModel"),
    "slider": ("ui::Slider", "BaseSliderModel"),
    "label": ("ui::Label", "BaseLabelModel"),
    "combo": ("ui::ComboBox", "BaseComboBoxModel"),
}
WIDGETS = {kind: classes[0] for kind, classes in KINDS.items()} | {
    "image": "ui::Image", "loader": "WidgetLoader", "loader3d": "ui::Loader3D", "text": "WidgetTextField",
    "rich": "WidgetRichTextField", "input": "ui::TextInput", "rect": "ui::Graph", "ellipse": "ui::Graph",
    "graph": "ui::Graph", "list": "ui::List", "group": "ui::Group", "panel": "ui::Component",
}


class LayoutError(Exception):
    pass


@dataclass
class Node:
    tag: str
    attributes: dict
    place: str
    children: list = field(default_factory=list)

    def get(self, name, default=None):
        return self.attributes.get(name, default)

    def need(self, name):
        if name not in self.attributes:
            self.fail(f"<{self.tag}> needs {name}")
        return self.attributes[name]

    def fail(self, message):
        raise LayoutError(f"{self.place}: error: {message}")


@dataclass
class Definition:
    node: Node
    package: str
    package_id: str

    @property
    def name(self):
        return self.node.need("name")

    @property
    def is_element(self):
        return self.node.tag in ("view", "item")

    @property
    def classes(self):
        return KINDS.get(self.node.get("kind", "component")) or self.node.fail("unknown kind")

    @property
    def widget_class(self):
        return self.name if self.is_element else self.classes[0]

    @property
    def members(self):
        """The further names and addresses under which the same class is built."""
        return [child for child in self.node.children if child.tag == "member"]

    def info(self, node):
        """The initialiser of the `ElementInfo` of the definition's own node, or of a member."""
        is_view = self.node.tag == "view"
        view_type, creator = (self.node.need("type"), "createView") if is_view else ("None", "createItem")
        return (f'{{"{node.need("name")}", "{self.package}", "ui://{self.package_id}{node.need("id")}", '
                f"EnumViewType::{view_type}, &{creator}<{self.name}>}}")


@dataclass
class Field:
    name: str
    type: str
    #: "child", "controller" or "transition".
    source: str
    index: int


def parse(path):
    parser = expat.ParserCreate()
    stack = [Node("", {}, "")]

    def start(tag, attributes):
        stack[-1].children.append(Node(tag, attributes, f"{path}:{parser.CurrentLineNumber}"))
        stack.append(stack[-1].children[-1])

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda tag: stack.pop()
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise LayoutError(f"{path}:{error.lineno}: error: {expat.ErrorString(error.code)}") from None
    return stack[0].children[0]


def read_packages(folder):
    """Package name -> definition name -> definition."""
    packages = {}
    for manifest in sorted(folder.glob("*/package.xml")):
        package, package_id = manifest.parent.name, parse(manifest).need("id")
        roots = [parse(path) for path in sorted(manifest.parent.glob("*.xml")) if path != manifest]
        nodes = [node for root in roots for node in (root.children if root.tag == "layouts" else [root])]
        packages[package] = {node.need("name"): Definition(node, package, package_id) for node in nodes}
    return packages


def declared_classes(project):
    """Class name -> the header of vorna-game/ that defines it."""
    definition = re.compile(r"^(?:class|struct|using) (\w+(?:Logic|Data))\b(?!;)", re.M)
    return {name: header.relative_to(project).as_posix()
            for header in sorted((project / "vorna-game").rglob("*.h"))
            for name in definition.findall(header.read_text())}


def own_nodes(node):
    for child in node.children:
        yield child
        if child.tag in BOXES:
            yield from own_nodes(child)


class Generator:
    def __init__(self, project):
        self.packages = read_packages(project / "content" / "ui")
        self.declared = declared_classes(project)
        self.elements = {}
        for definition in (each for package in self.packages.values() for each in package.values() if each.is_element):
            if self.elements.setdefault(definition.name, definition) is not definition:
                definition.node.fail(f"there is another element named {definition.name}")

    def widget_class(self, node, package):
        if node.tag != "use":
            return WIDGETS.get(node.tag) or node.fail(f"<{node.tag}> cannot be a field")
        owner, _, name = node.need("of").rpartition("/")
        for candidate in [owner] if owner else [package, "Common"]:
            if name in self.packages.get(candidate, {}):
                return self.packages[candidate][name].widget_class
        return node.fail(f"unknown component {node.get('of')}")

    def fields(self, element):
        highest = dict.fromkeys(["child", *PARTS], -1)
        for node in own_nodes(element.node):
            if node.get("index") is None and node.get("field") is None:
                continue
            source = node.tag if node.tag in PARTS else "child"
            index = highest[source] + 1 if node.need("index") == "next" else int(node.get("index"))
            copies = int(node.get("repeat", node.get("each", "").count("|") + 1))
            highest[source] = max(highest[source], index + copies - 1)
            if node.get("field"):
                kind = PARTS.get(node.tag) or self.widget_class(node, element.package)
                yield Field(node.get("field"), kind, source, index)

    def nested(self, element, tag):
        """The items or views among the fields. Views are only declared, so a page's change leaves its host alone."""
        kinds = {each.type for each in self.fields(element)} & set(self.elements)
        return sorted(kind for kind in kinds if self.elements[kind].node.tag == tag)

    def qualified(self, kind):
        """A field may bear the name of an element, which would hide the class."""
        return f"Vorna::{kind}" if kind in self.elements else kind

    def header(self, element):
        name, fields = element.name, list(self.fields(element))
        is_view = element.node.tag == "view"
        base = f"ViewModel<{name}, {name}Logic>" if is_view else f"ItemModel<{name}, {name}Logic, {element.classes[1]}>"
        lines = ["#pragma once", "", '#include "vorna-framework/app/view/Element.h"']
        lines += [f'#include "elements/{kind}.h"' for kind in self.nested(element, "item")]
        lines += ["", "namespace Vorna {", ""] + [f"class {kind};" for kind in self.nested(element, "view")]
        lines += [f"class {name}Logic;", "", f"class {name} final : public {base} {{", "public:"]
        lines += [f"    using {base.split('<')[0]}::{base.split('<')[0]};", "    static const ElementInfo element;", ""]
        lines += [f"    Ref<{self.qualified(each.type)}> {each.name};" for each in fields]
        lines += ["", "private:", "    void bindFields(const FieldBinder& binder) override;", "};", ""]
        if is_view and f"{name}Data" not in self.declared:
            lines += [f"using {name}Data = IShowData;", ""]
        if f"{name}Logic" not in self.declared:
            logic = f"ViewLogic<{name}Logic, {name}>" if is_view else f"ItemLogicOf<{name}>"
            lines += [f"class {name}Logic final : public {logic} {{}};", ""]
        return "\n".join(lines + ["}  // namespace Vorna", ""])

    def source(self, package):
        elements = [each for each in self.packages[package].values() if each.is_element]
        headers = {f"elements/{each.name}.h" for each in elements}
        headers |= {f"elements/{kind}.h" for each in elements for kind in self.nested(each, "view")}
        headers |= {self.declared.get(f"{each.name}Logic") for each in elements if each.node.tag == "item"} - {None}
        lines = ['#include "vorna-framework/app/view/Element.h"'] + [f'#include "{header}"' for header in sorted(headers)]
        lines += ["", "namespace Vorna {", ""]
        for element in elements:
            lines += [f"const ElementInfo {element.name}::element{element.info(element.node)};",
                      f"void {element.name}::bindFields([[maybe_unused]] const FieldBinder& binder) {{"]
            lines += [f"    binder.{each.source}(this->{each.name}, {each.index});" for each in self.fields(element)]
            lines += ["}", ""]
        lines += [f"void listElementsOf_{package}([[maybe_unused]] std::vector<const ElementInfo*>& list) {{"]
        lines += [f"    list.push_back(&{each.name}::element);" for each in elements]
        for family, member in ((each, member) for each in elements for member in each.members):
            lines += [f"    static const ElementInfo {member.need('name')}{family.info(member)};",
                      f"    list.push_back(&{member.need('name')});"]
        return "\n".join(lines + ["}", "", "}  // namespace Vorna", ""])

    def index(self):
        lines = ['#include "vorna-game/app/AllElements.h"', "", "namespace Vorna {", ""]
        lines += [f"void listElementsOf_{package}(std::vector<const ElementInfo*>& list);" for package in self.packages]
        lines += ["", "std::vector<const ElementInfo*> allElements() {", "    std::vector<const ElementInfo*> list;"]
        lines += [f"    listElementsOf_{package}(list);" for package in self.packages]
        return "\n".join(lines + ["    return list;", "}", "", "}  // namespace Vorna", ""])

    def files(self):
        files = {f"{name}.h": self.header(element) for name, element in self.elements.items()}
        files |= {f"{package}.cpp": self.source(package) for package in self.packages}
        files["AllElements.cpp"] = self.index()
        return {name: BANNER + text for name, text in files.items()}


def main(project, output):
    files = Generator(project).files()
    files["files.txt"] = "\n".join(sorted(files)) + "\n"
    output.mkdir(parents=True, exist_ok=True)
    for path in output.iterdir():
        if path.name not in files:
            path.unlink()
    for name, text in files.items():
        if not (output / name).exists() or (output / name).read_text() != text:
            (output / name).write_text(text)


if __name__ == "__main__":
    try:
        main(Path(sys.argv[1]), Path(sys.argv[2]))
    except LayoutError as error:
        sys.exit(str(error))
