#pragma once

namespace plumwick {

class AudioOutput;
class Clock;
class FileSystem;
class FontEngine;
class HttpClient;
class ImageCodec;
class System;

// What a host lends to an application. All of it outlives the application.
struct Platform {
    Clock& clock;
    FileSystem& fileSystem;
    HttpClient& http;
    ImageCodec& images;
    FontEngine& fonts;
    AudioOutput& audio;
    System& system;
};

} // namespace plumwick
