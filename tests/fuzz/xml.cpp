// The XML reader, and the writing of whatever it accepts.

#include "vorna-framework/engine/core/XML.h"
#include "tests/fuzz/Fuzzer.h"

int main(int argc, char** argv) {
    const std::vector<platform::Bytes> seeds{platform::toBytes(
        R"(<?xml version="1.0"?><!-- c --><a x="1" y='&lt;&#x5251;'>text<b/><b n="2"><![CDATA[<]]><c/></b></a>)")};
    // No property of the written text is checked. ToString() is called so that the writer, too,
    // runs over each tree that the reader has built, and its result is dropped.
    const auto feed = [](const platform::Bytes& input) {
        VornaEngine::XML::readXMLByString(platform::asText(input))->ToString();
    };
    return fuzzing::Fuzzer(seeds, feed, {"<a>", "</a>", "<!DOCTYPE a [<!ENTITY e 'x'>]>", "&e;"}).run(argc, argv);
}
