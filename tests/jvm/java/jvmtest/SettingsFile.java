package jvmtest;

import java.nio.file.Path;
import javax.xml.XMLConstants;
import javax.xml.parsers.DocumentBuilderFactory;
import javax.xml.transform.OutputKeys;
import javax.xml.transform.TransformerFactory;
import javax.xml.transform.dom.DOMSource;
import javax.xml.transform.stream.StreamResult;
import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.Node;

/**
 * The game's settings tree as a property list file: values read and changed by their
 * '/'-separated path ("notice/notice_time"), written back as the settings the game
 * prefers ("settings_server.plist" in the writable directory).
 */
final class SettingsFile {
    static final String SERVER_FILE_NAME = "settings_server.plist";

    private final Document document;

    private SettingsFile(Document document) { this.document = document; }

    static SettingsFile read(Path file) {
        try {
            DocumentBuilderFactory factory = DocumentBuilderFactory.newInstance();
            // The plist's DOCTYPE names Apple's DTD: never fetched.
            factory.setFeature("http://apache.org/xml/features/nonvalidating/load-external-dtd", false);
            factory.setAttribute(XMLConstants.ACCESS_EXTERNAL_DTD, "");
            return new SettingsFile(factory.newDocumentBuilder().parse(file.toFile()));
        } catch (Exception e) {
            throw new AssertionError("cannot read the settings " + file, e);
        }
    }

    /** The game's settings: the server's copy in `data` when there is one, else the asset. */
    static SettingsFile ofGame(Path assets, Path data) {
        Path server = data.resolve(SERVER_FILE_NAME);
        return read(server.toFile().exists() ? server : assets.resolve("settings.plist"));
    }

    String text(String path) { return value(path).getTextContent(); }

    int integer(String path) { return Integer.parseInt(text(path).trim()); }

    SettingsFile setText(String path, String text) {
        Element value = value(path);
        Check.equal("string", value.getTagName(), path + " is a string");
        value.setTextContent(text);
        return this;
    }

    void writeAsServerSettings(Path data) {
        try {
            var transformer = TransformerFactory.newInstance().newTransformer();
            transformer.setOutputProperty(OutputKeys.ENCODING, "UTF-8");
            transformer.transform(new DOMSource(document), new StreamResult(data.resolve(SERVER_FILE_NAME).toFile()));
        } catch (Exception e) {
            throw new AssertionError("cannot write the server settings", e);
        }
    }

    // The value element at `path`: each part a key of a <dict>, the value the element after it.
    private Element value(String path) {
        Element current = firstElement(document.getDocumentElement().getFirstChild());
        for (String key : path.split("/")) {
            Check.equal("dict", current.getTagName(), "the parent of " + key + " in " + path);
            Element found = null;
            for (Element child = firstElement(current.getFirstChild()); child != null;
                    child = firstElement(child.getNextSibling())) {
                if (child.getTagName().equals("key") && child.getTextContent().equals(key)) {
                    found = firstElement(child.getNextSibling());
                    break;
                }
            }
            Check.that(found != null, "the settings hold " + path);
            current = found;
        }
        return current;
    }

    private static Element firstElement(Node node) {
        while (node != null && node.getNodeType() != Node.ELEMENT_NODE) node = node.getNextSibling();
        return (Element) node;
    }
}
