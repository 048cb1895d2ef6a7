# SPDX-FileCopyrightText: 2026 the tavqz authors
# SPDX-License-Identifier: MIT
"""CIM-XML by hand: requests made of text, answers brought into a form that compares."""

import base64
import http.client
import re
import urllib.parse
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape, quoteattr

# What an attribute says when it is absent (DSP0201).
_DEFAULTS = {
    "PROPAGATED": "false",
    "OVERRIDABLE": "true",
    "TOSUBCLASS": "true",
    "TOINSTANCE": "false",
    "TRANSLATABLE": "false",
    "ISARRAY": "false",
    "EmbeddedObject": "",
}
# The order of these elements among their like means nothing.
_UNORDERED = ("QUALIFIER", "PROPERTY", "PROPERTY.ARRAY", "PROPERTY.REFERENCE", "KEYBINDING",
              "METHOD", "PARAMETER", "SCOPE")


def value(name, text):
    return f'<IPARAMVALUE NAME="{name}"><VALUE>{escape(text)}</VALUE></IPARAMVALUE>'


def values(name, texts):
    items = "".join(f"<VALUE>{escape(text)}</VALUE>" for text in texts)
    return f'<IPARAMVALUE NAME="{name}"><VALUE.ARRAY>{items}</VALUE.ARRAY></IPARAMVALUE>'


def class_name(name, parameter="ClassName"):
    return f'<IPARAMVALUE NAME="{parameter}"><CLASSNAME NAME={quoteattr(name)}/></IPARAMVALUE>'


def path(name, keys):
    bindings = "".join(
        f"<KEYBINDING NAME={quoteattr(key)}>"
        f'<KEYVALUE VALUETYPE="string">{escape(text)}</KEYVALUE></KEYBINDING>'
        for key, text in keys.items())
    return f"<INSTANCENAME CLASSNAME={quoteattr(name)}>{bindings}</INSTANCENAME>"


def instance_name(name, keys):
    return f'<IPARAMVALUE NAME="InstanceName">{path(name, keys)}</IPARAMVALUE>'


def instance(name, properties):
    """An INSTANCE; each property is (name, type, text), null where the text is None."""
    content = "".join(
        f'<PROPERTY NAME="{key}" TYPE="{kind}">'
        + ("" if text is None else f"<VALUE>{escape(text)}</VALUE>") + "</PROPERTY>"
        for key, kind, text in properties)
    return f"<INSTANCE CLASSNAME={quoteattr(name)}>{content}</INSTANCE>"


def new_instance(name, properties):
    return f'<IPARAMVALUE NAME="NewInstance">{instance(name, properties)}</IPARAMVALUE>'


def modified_instance(name, keys, properties):
    return ('<IPARAMVALUE NAME="ModifiedInstance"><VALUE.NAMEDINSTANCE>'
            + path(name, keys) + instance(name, properties)
            + "</VALUE.NAMEDINSTANCE></IPARAMVALUE>")


def call(operation, namespace, parameters, message="1"):
    spaces = "".join(f'<NAMESPACE NAME="{part}"/>' for part in namespace.split("/"))
    return ('<?xml version="1.0" encoding="utf-8"?>\n<CIM CIMVERSION="2.0" DTDVERSION="2.0">'
            f'<MESSAGE ID="{message}" PROTOCOLVERSION="1.0"><SIMPLEREQ>'
            f'<IMETHODCALL NAME="{operation}"><LOCALNAMESPACEPATH>{spaces}</LOCALNAMESPACEPATH>'
            f"{parameters}</IMETHODCALL></SIMPLEREQ></MESSAGE></CIM>")


def headers(operation, namespace):
    return {"CIMOperation": "MethodCall", "CIMMethod": operation,
            "CIMObject": urllib.parse.quote(namespace, safe="")}


class Server:
    """A CIM server behind a URL such as http://user:password@127.0.0.1:5988."""

    def __init__(self, url):
        self._url = urllib.parse.urlsplit(url)

    def post(self, body, headers):
        """The answer's status, headers and body."""
        connection = http.client.HTTPConnection(self._url.hostname, self._url.port, timeout=30)
        headers = {"Content-Type": 'application/xml; charset="utf-8"', **headers}
        if self._url.username:
            pair = f"{self._url.username}:{urllib.parse.unquote(self._url.password)}"
            headers["Authorization"] = "Basic " + base64.b64encode(pair.encode()).decode()
        connection.request("POST", "/cimom", body.encode(), headers)
        response = connection.getresponse()
        # OpenPegasus sends errors of its own without a length and keeps the connection.
        has_body = response.getheader("Content-Length") or response.getheader("Transfer-Encoding")
        body = response.read().decode() if has_body else ""
        connection.close()
        return response.status, dict(response.getheaders()), body

    def ask(self, operation, namespace, parameters):
        return self.post(call(operation, namespace, parameters), headers(operation, namespace))


def _lines(element, depth):
    attributes = sorted((key, text) for key, text in element.attrib.items()
                        if _DEFAULTS.get(key, None) != text)
    if element.tag == "KEYVALUE":
        # The exact type of a key may be told and may be left out (DSP0201, 5.2.4.7).
        attributes = [(key, text) for key, text in attributes if key != "TYPE"]
    text = element.text or ""
    if element.tag not in ("VALUE", "KEYVALUE"):
        text = text.strip()
    elif attributes == [("VALUETYPE", "boolean")] or re.fullmatch("(?i)true|false", text):
        text = text.lower()
    head = " " * depth + element.tag
    head += "".join(f" {key}={text!r}" for key, text in attributes)
    # An IRETURNVALUE of nothing may be left out (DSP0201, 5.2.6.9).
    element[:] = [child for child in element
                  if child.tag != "IRETURNVALUE" or len(child) or (child.text or "").strip()]
    children = [_lines(child, depth + 1) for child in element]
    if element.tag == "IRETURNVALUE":
        children.sort()
    else:
        ordered = [lines for child, lines in zip(element, children)
                   if child.tag not in _UNORDERED]
        children = ordered + sorted(lines for child, lines in zip(element, children)
                                    if child.tag in _UNORDERED)
    return [head + (f" {text!r}" if text else "")] + [line for lines in children for line in lines]


def normal_form(answer, volatile=()):
    """The answer as lines that are equal where it means the same; `volatile` names properties
    whose values are left out."""
    status, headers, body = answer
    wanted = {key.lower(): text for key, text in headers.items()
              if key.lower() in ("cimerror", "cimoperation", "www-authenticate")}
    lines = [f"HTTP {status}"] + [f"{key}: {text}" for key, text in sorted(wanted.items())]
    if not body.strip().startswith("<?xml") and not body.strip().startswith("<CIM"):
        return lines
    root = ET.fromstring(body)
    for element in root.iter():
        # Texts of errors are each server's own, and a server names itself as it likes.
        if element.tag == "ERROR":
            element.attrib.pop("DESCRIPTION", None)
        elif element.tag == "HOST":
            element.text = "HOST"
        elif element.tag == "PROPERTY" and element.get("NAME") in volatile:
            for content in element:
                content.text = "..."
    return lines + _lines(root, 0)
