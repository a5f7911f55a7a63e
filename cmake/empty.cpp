// Placeholder translation unit for a module that has no sources yet.
namespace { [[maybe_unused]] int tarrowbyEmptyUnit = 0; }
