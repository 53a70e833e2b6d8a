/*
 * Parses movie text into definitions, and makes display objects and sounds from them on demand. To
 * create a symbol is to find its placement and instantiate it: Builder makes the object for the
 * kind of content, then the placement's name, pose, filters and touch are applied. Clips receive
 * the movie itself, so that they can instantiate their children later. Pictures and sounds are
 * loaded at first use and remembered in mutable fields of the otherwise constant definitions.
 */
#include "runtime/movie/Movie.h"

#include "runtime/Application.h"
#include "runtime/core/Report.h"
#include "runtime/core/Singles.h"
#include "runtime/display/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/io/PackedFiles.h"
#include "runtime/movie/MovieReader.h"
#include "runtime/movie/PictureLibrary.h"
#include "runtime/sound/Sound.h"

#include <stdexcept>

namespace plumwick {
namespace {

// How a button that has no art for these states answers the pointer.
constexpr double HOVER_SCALE = 1.03;
constexpr double PRESSED_SCALE = 0.93;

// Scaling works from the origin, so the state is moved back by what its middle shifted: a middle
// at 100 scaled by 0.93 lands on 93, and the offset of 7 returns it to 100.
void scaleAboutMiddle(Container& state, double scale)
{
    const Point middle = state.localBounds().centre();
    state.setScale(scale);
    state.setPosition(middle.x * (1 - scale), middle.y * (1 - scale));
}

// The visitor for a placement's content, with one overload for each alternative of Content;
// std::visit does not compile if one is lacking.
struct Builder {
    std::shared_ptr<const Movie> movie;

    Ref<DisplayObject> operator()(const ClipDefinition& definition) const
    {
        // The definition belongs to the movie, so the two are handed over together.
        return makeRef<Clip>(movie, definition);
    }

    Ref<DisplayObject> operator()(const ButtonDefinition& definition) const
    {
        // The indices follow ButtonDefinition::states: up, over, down. Each state is a clip of its
        // own, so scaling one leaves the others alone.
        const auto state = [&](std::size_t index) { return makeRef<Clip>(movie, definition.states[index]); };
        auto button = makeRef<Button>(state(0), state(1), state(2));
        if (!definition.hasOwnOver) {
            scaleAboutMiddle(button->overState(), HOVER_SCALE);
        }
        if (!definition.hasOwnDown) {
            scaleAboutMiddle(button->downState(), PRESSED_SCALE);
        }
        if (definition.touchArea) {
            button->setTouchArea(*definition.touchArea);
        }
        return button;
    }

    Ref<DisplayObject> operator()(const PictureDefinition& definition) const
    {
        // Loaded for the first instance and then shared by all later ones, for as long as the
        // definition holds it.
        if (!definition.loaded) {
            definition.loaded = single<PictureLibrary>().get(definition);
        }
        auto bitmap = makeRef<Bitmap>(definition.loaded);
        // Without a stretch the bitmap fills the picture's own bounds.
        bitmap->stretch(definition.stretchedTo.value_or(definition.bounds), definition.borders);
        bitmap->setTint(definition.tint);
        return bitmap;
    }

    Ref<DisplayObject> operator()(const TextDefinition& definition) const
    {
        auto field = makeRef<TextField>(definition.width, definition.height);
        field->setFormat(definition.format);
        field->setVerticalAlign(definition.verticalAlign);
        field->setLeading(definition.leading);
        field->setWraps(definition.wraps);
        field->setText(definition.value);
        if (definition.outline) {
            field->setOutline(*definition.outline, definition.outlineWidth);
        }
        return field;
    }

    Ref<DisplayObject> operator()(const BoxDefinition& definition) const
    {
        auto shape = makeRef<Shape>();
        shape->addRect(definition.rect, definition.colour);
        return shape;
    }
};

} // namespace

std::shared_ptr<const Movie> Movie::parse(std::string_view text, std::string_view origin)
{
    // Must outlive the reading below, because the nodes, and the attribute texts seen through
    // them, point into it.
    const XmlDocument document(text);
    if (!document) {
        throw std::runtime_error(std::string(origin) + ": " + document.error());
    }
    return std::make_shared<Movie>(MovieReader::read({document.root(), origin}));
}

Movie::Movie(std::unique_ptr<MovieDefinition> definition) : m_definition(std::move(definition)) {}

// Defined here, where MovieDefinition is complete: the header only declares it, and unique_ptr
// needs the whole type to delete it.
Movie::~Movie() = default;

bool Movie::defines(std::string_view name) const
{
    return m_definition->symbols.contains(name) || m_definition->sounds.contains(name);
}

std::vector<std::string> Movie::symbolNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, placement] : m_definition->symbols) {
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> Movie::effectNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, definition] : m_definition->sounds) {
        if (!definition.streamed) {
            names.push_back(name);
        }
    }
    return names;
}

Ref<DisplayObject> Movie::create(std::string_view name) const
{
    const auto found = m_definition->symbols.find(name);
    return found != m_definition->symbols.end() ? instantiate(found->second) : nullptr;
}

Ref<DisplayObject> Movie::instantiate(const Placement& placement) const
{
    // shared_from_this needs a movie that a shared_ptr already owns, as parse makes it; otherwise
    // it throws std::bad_weak_ptr.
    Ref<DisplayObject> object = std::visit(Builder{shared_from_this()}, *placement.content);
    object->setName(placement.name);
    object->setSymbol(placement.symbol);
    object->setVisible(placement.visible);
    object->setFilters(placement.filters);
    // A copy, since fieldOf wants a pose it may change and the placement is constant.
    Pose pose = placement.pose;
    for (int index = 0; index < DisplayObject::PROPERTY_COUNT; ++index) {
        const auto property = static_cast<DisplayObject::Property>(index);
        object->drive(property, fieldOf(pose, property));
    }
    // NORMAL lets both the object and its children be touched, SELF only the object, and NONE
    // neither.
    object->setTouchable(placement.touch != Placement::Touch::NONE);
    if (Container* container = object->asContainer()) {
        container->setChildrenTouchable(placement.touch == Placement::Touch::NORMAL);
    }
    return object;
}

// Gives the sound that is still alive, or else reads its file. A file that cannot be read is
// reported and gives nothing; as nothing is remembered then, the next call tries again.
std::shared_ptr<const Sound> Movie::sound(std::string_view name) const
{
    const auto found = m_definition->sounds.find(name);
    if (found == m_definition->sounds.end()) {
        return nullptr;
    }
    const SoundDefinition& definition = found->second;
    // The weak pointer finds a streamed sound only while someone else holds it; after that the
    // file is read anew.
    if (auto loaded = definition.loaded.lock()) {
        return loaded;
    }
    try {
        auto sound = std::make_shared<Sound>(found->first, app().packedFiles().read(definition.file),
                                             definition.streamed);
        definition.loaded = sound;
        // This strong pointer keeps an effect loaded until the definition itself goes.
        definition.kept = definition.streamed ? nullptr : sound;
        return sound;
    } catch (const std::runtime_error& error) {
        reportProblem(definition.file + ": " + error.what());
        return nullptr;
    }
}

} // namespace plumwick
