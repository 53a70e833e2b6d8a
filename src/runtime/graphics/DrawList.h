#pragma once

#include "runtime/graphics/Painter.h"

#include <vector>

namespace plumwick {

// Takes down what one frame paints, and then paints only what can be seen of it: most of a background lies
// under a board or a popup, and filling pixels is what a frame costs without a graphics card.
class DrawList : public Painter {
public:
    // The target must outlive the list.
    explicit DrawList(Painter& target) : m_target(&target) {}
    // Another target for the next frame; the list keeps its memory from one frame to the next.
    void setTarget(Painter& target) { m_target = &target; }

    // The image or canvas must live until `flush`.
    void drawImage(const Image& image, const Rect& source, const Rect& area, const Brush& brush) override;
    void fill(const Rect& area, const Brush& brush) override;
    // Passed on to the target first thing in `flush`. The image must live until then.
    void prepare(const Image& image) override;
    Preparing preparingOnAnyThread() const override { return m_target->preparingOnAnyThread(); }

    // A canvas is painted at once, through a list of its own.
    std::unique_ptr<Canvas> makeCanvas(const Rect& area) override { return m_target->makeCanvas(area); }
    void paintInto(Canvas& canvas, const Damage& region, const std::function<void(Painter&)>& paint) override;
    void drawCanvas(const Canvas& canvas, const Rect& area, const Brush& brush) override;

    // Gives the target the same pixels as painting everything would, and empties the list.
    void flush();

private:
    struct Item {
        // Neither for a fill.
        const Image* image = nullptr;
        const Canvas* canvas = nullptr;
        Rect source;
        Rect area;
        Brush brush;
    };

    // In whole pixels of the target.
    static Rect hiddenBy(const Item& item);
    void addVisibleParts(const Item& item);
    void paint(const Item& item);

    Painter* m_target;
    std::vector<Item> m_items;
    std::vector<const Image*> m_prepared;
    // While flushing: what the items above the present one hide, and what is left of those items, top first.
    std::vector<Rect> m_hidden;
    std::vector<Item> m_visible;
    // What is left of the present item.
    std::vector<Rect> m_parts;
};

} // namespace plumwick
