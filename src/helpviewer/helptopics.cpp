#include "helpviewer/helptopics.h"

#include "helpviewer/canonicalhtml.h"
#include "helpviewer/helpbounds.h"

#include <algorithm>

namespace versifex::help {

namespace {

// The text of an element as words are told apart: a block stands on lines of its own.
void appendText(const HelpElement& element, QString* out) {
    if (element.tag == HelpTag::Text)
        out->append(element.text);
    if (isBlock(element.tag))
        out->append(u'\n');
    for (const HelpElement& child : element.children)
        appendText(child, out);
    if (isBlock(element.tag))
        out->append(u'\n');
}

QString textOf(const HelpElement& element) {
    QString text;
    appendText(element, &text);
    return text;
}

class TopicSplitter {
public:
    QList<HelpTopic> run(const HelpElement& body) {
        visit(body);
        endTopic();
        return std::move(topics_);
    }

private:
    void visit(const HelpElement& element) {
        if (element.tag == HelpTag::H2)
            startTopic(element);
        HelpTopic* topic = topics_.isEmpty() ? nullptr : &topics_.last();
        if (element.tag == HelpTag::Text) {
            if (topic) {
                writeText(element.text, &topic->html);
                text_ += element.text;
            }
            return;
        }
        if (topic) {
            writeStartTag(element, &topic->html);
            addAnchors(element, topic);
            if (isBlock(element.tag))
                text_ += u'\n';
        }
        open_.append(&element);
        for (const HelpElement& child : element.children)
            visit(child);
        open_.removeLast();
        // The topic may have changed inside: the element ends in the last one.
        if (!topics_.isEmpty()) {
            writeEndTag(element, &topics_.last().html);
            if (isBlock(element.tag))
                text_ += u'\n';
        }
    }

    static void addAnchors(const HelpElement& element, HelpTopic* topic) {
        for (HelpAttribute name : {HelpAttribute::Id, HelpAttribute::Name}) {
            const QString anchor = element.attribute(name);
            if (!anchor.isEmpty())
                topic->anchors.append(anchor);
        }
    }

    // Ends the topic so far, closing the elements open around the heading, and starts the next
    // one, opening them again.
    void startTopic(const HelpElement& heading) {
        if (!topics_.isEmpty()) {
            for (auto it = open_.crbegin(); it != open_.crend(); ++it)
                writeEndTag(**it, &topics_.last().html);
        }
        endTopic();
        HelpTopic topic;
        for (const HelpElement* element : std::as_const(open_))
            writeStartTag(*element, &topic.html);
        topic.title = label(textOf(heading).simplified());
        if (topic.title.isEmpty())
            topic.title = QStringLiteral("Topic %1").arg(topics_.size() + 1);
        topic.id = heading.attribute(HelpAttribute::Id);
        if (topic.id.isEmpty())
            topic.id = QStringLiteral("topic-%1").arg(topics_.size() + 1);
        const QStringList keywords = heading.attribute(HelpAttribute::Keywords).split(u';');
        for (const QString& keyword : keywords) {
            if (!keyword.trimmed().isEmpty())
                topic.keywords.append(label(keyword.trimmed()));
        }
        topics_.append(topic);
    }

    // The words of the topic ended: those of its title and text.
    void endTopic() {
        if (topics_.isEmpty())
            return;
        HelpTopic& topic = topics_.last();
        topic.words = HelpDocument::wordsOf(topic.title + u'\n' + text_);
        std::sort(topic.words.begin(), topic.words.end());
        topic.words.erase(std::unique(topic.words.begin(), topic.words.end()), topic.words.end());
        text_.clear();
    }

    QList<HelpTopic> topics_;
    QList<const HelpElement*> open_;
    QString text_; // the text of the last topic so far
};

} // namespace

QList<HelpTopic> topicsOf(const HelpElement& body) {
    return TopicSplitter().run(body);
}

} // namespace versifex::help
