// SPDX-License-Identifier: Apache-2.0

// soong_check runs Soong's own analysis (parsing, then every mutator and singleton up to the
// build actions) over a project's Android.bp, mounted in an in-memory platform tree for an
// arm64 device, and prints every error it reports.
//
//	soong_check [-facts | -check KNOWN CMAKE_FACTS_DIR] [-prebuilt-dral|-prebuilt-dral-arm-only]
//	            PROJECT_DIR [ANDROID_BP]
//
// ANDROID_BP, by default PROJECT_DIR/Android.bp, is analysed in the project's place, so that a
// changed copy can be checked against the project's own sources. Exits 1 on any error.
//
// With -prebuilt-dral the platform's audio device library is a prebuilt .so for each
// architecture, wrapped as a cc_prebuilt_library_shared, as an integrator wraps one that an
// Android.mk defined; with -prebuilt-dral-arm-only, a prebuilt for 32-bit arm alone.
//
// With -facts it also prints, as Blueprint's parser reads the file, each module's type, the
// defaults it names and the properties it sets, and, as Soong resolved them for the arm64 device
// with defaults applied, each module's sources, flags, version script, stl, nocrt, vendor and
// libraries:
//
//	module NAME TYPE
//	uses NAME DEFAULTS             one line per entry of its defaults
//	property NAME PATH             e.g. arch.arm64.cflags
//	fact NAME KEY VALUE            one line per value of a list
//
// and where each module installs (printInstalled).
//
// With -check it holds those facts, instead of printing them, to what Android 8.0 knows (the
// list in KNOWN) and to what the CMake build builds (the facts in CMAKE_FACTS_DIR), prints
// each difference, and exits 1 if there is any (compare.go).
package main

import (
	"bytes"
	"fmt"
	"io"
	"os"
	"path/filepath"
	"reflect"
	"sort"
	"strings"
	"unsafe"

	"github.com/google/blueprint"
	"github.com/google/blueprint/parser"
	"github.com/google/blueprint/pathtools"

	"android/soong/android"
	"android/soong/cc"
	"android/soong/java"

	// Imported for the module types, mutators and singletons they register, as soong_build does.
	_ "android/soong/cc/config"
	_ "android/soong/etc"
	_ "android/soong/genrule"
	_ "android/soong/phony"
	_ "android/soong/python"
	_ "android/soong/sh"
)

// Where the project sits in the platform tree.
const projectPath = "vendor/example/audio/veskmapper"

// The platform's modules the project links to, as stubs: the audio device library and
// GoogleTest.
const platformStubs = `
cc_library_shared {
    name: "libdral",
    vendor: true,
    srcs: ["dral.cpp"],
}
` + gtestStubs

// The audio device library as a prebuilt .so for each of these architectures, wrapped as
// docs/android.md shows integrators.
func prebuiltDral(arches ...string) string {
	bp := "cc_prebuilt_library_shared {\n    name: \"libdral\",\n    vendor: true,\n" +
		"    export_include_dirs: [\"include\"],\n    arch: {\n"
	for _, arch := range arches {
		bp += fmt.Sprintf("        %s: {\n            srcs: [\"prebuilt/%s/libdral.so\"],\n        },\n", arch, arch)
	}
	return bp + "    },\n}\n" + gtestStubs
}

const gtestStubs = `
cc_library_static {
    name: "libgtest",
    vendor_available: true,
    srcs: ["gtest.cpp"],
}

cc_library_static {
    name: "libgtest_main",
    vendor_available: true,
    srcs: ["gtest_main.cpp"],
}
`

func main() {
	args := os.Args[1:]
	facts := len(args) > 0 && args[0] == "-facts"
	if facts {
		args = args[1:]
	}
	var known, cmakeFacts string
	var held bytes.Buffer
	if len(args) > 2 && args[0] == "-check" {
		facts, known, cmakeFacts = true, args[1], args[2]
		factsOut = &held
		installsOut = io.Discard
		args = args[3:]
	}
	stubs := platformStubs
	if len(args) > 0 && args[0] == "-prebuilt-dral" {
		stubs = prebuiltDral("arm", "arm64")
		args = args[1:]
	} else if len(args) > 0 && args[0] == "-prebuilt-dral-arm-only" {
		stubs = prebuiltDral("arm")
		args = args[1:]
	}
	if len(args) < 1 || len(args) > 2 {
		fmt.Fprintln(os.Stderr, "usage: soong_check [-facts] [-prebuilt-dral|-prebuilt-dral-arm-only] PROJECT_DIR [ANDROID_BP]")
		os.Exit(2)
	}
	projectDir := args[0]
	androidBp := filepath.Join(projectDir, "Android.bp")
	if len(args) == 2 {
		androidBp = args[1]
	}

	files, err := projectFiles(projectDir, androidBp)
	if err != nil {
		fmt.Fprintln(os.Stderr, "soong_check:", err)
		os.Exit(2)
	}

	if facts {
		if err := printDeclared(files[filepath.Join(projectPath, "Android.bp")]); err != nil {
			fmt.Println("error:", err)
			os.Exit(1)
		}
	}
	failed := false
	for i, vndk := range []string{"current", ""} {
		errs := analyse(files, stubs, vndk, facts && i == 0)
		label := "DeviceVndkVersion=" + vndk
		if vndk == "" {
			label = "DeviceVndkVersion unset"
		}
		for _, e := range errs {
			fmt.Printf("%s: error: %s\n", label, e)
		}
		if len(errs) > 0 {
			failed = true
		} else {
			fmt.Printf("%s: Soong's analysis found no error\n", label)
		}
	}
	if failed {
		os.Exit(1)
	}
	if known != "" {
		problems, err := compare(held.String(), known, cmakeFacts)
		if err != nil {
			fmt.Fprintln(os.Stderr, "soong_check:", err)
			os.Exit(2)
		}
		for _, problem := range problems {
			fmt.Println(problem)
		}
		if len(problems) > 0 {
			os.Exit(1)
		}
	}
}

// Where -facts prints the facts; -check holds them, and leaves out the installs.
var factsOut io.Writer = os.Stdout
var installsOut io.Writer = os.Stdout

// projectFiles reads the project's sources (not its build trees) into the mock tree, under
// projectPath, with androidBp as its Android.bp.
func projectFiles(projectDir, androidBp string) (map[string][]byte, error) {
	files := map[string][]byte{}
	err := filepath.Walk(projectDir, func(path string, info os.FileInfo, err error) error {
		if err != nil {
			return err
		}
		rel, _ := filepath.Rel(projectDir, path)
		if info.IsDir() {
			if rel != "." && (strings.HasPrefix(info.Name(), ".") || rel == "build") {
				return filepath.SkipDir
			}
			return nil
		}
		if info.Mode().IsRegular() && rel != "Android.bp" {
			content, err := os.ReadFile(path)
			if err != nil {
				return err
			}
			files[filepath.Join(projectPath, rel)] = content
		}
		return nil
	})
	if err != nil {
		return nil, err
	}
	bp, err := os.ReadFile(androidBp)
	if err != nil {
		return nil, err
	}
	files[filepath.Join(projectPath, "Android.bp")] = bp
	return files, nil
}

func analyse(project map[string][]byte, stubs, vndk string, facts bool) []error {
	fs := map[string][]byte{
		// The root holds nothing; what Soong's own tests need lives under prebuilts/, where
		// neverallow rules let it be.
		"Android.bp":                                  nil,
		"prebuilts/Android.bp":                        []byte(cc.GatherRequiredDepsForTest(android.Android) + java.GatherRequiredDepsForTest()),
		"hardware/platform/Android.bp":                []byte(stubs),
		"hardware/platform/dral.cpp":                  nil,
		"hardware/platform/prebuilt/arm/libdral.so":   nil,
		"hardware/platform/prebuilt/arm64/libdral.so": nil,
		"hardware/platform/include/dral.h":            nil,
		"hardware/platform/gtest.cpp":                 nil,
		"hardware/platform/gtest_main.cpp":            nil,
	}
	// Files that those modules and Soong's singletons read: empty placeholders do.
	for _, path := range []string{
		"prebuilts/a.java",
		"build/make/target/product/security/placeholder",
		"prebuilts/AndroidManifest.xml",
		"prebuilts/framework/aidl/placeholder",
		"prebuilts/libc.map.txt",
		"prebuilts/libm.map.txt",
		"prebuilts/libdl.map.txt",
		"prebuilts/ndk/current/sources/cxx-stl/llvm-libc++/libs/placeholder",
		"build/soong/java/lint_defaults.txt",
		"prebuilts/sdk/current/public/data/annotations.zip",
		"prebuilts/sdk/current/public/data/api-versions.xml",
		"prebuilts/cmdline-tools/tools/bin/lint",
		"prebuilts/cmdline-tools/tools/lib/lint-classpath.jar",
	} {
		fs[path] = nil
	}
	for path, content := range project {
		fs[path] = content
	}

	buildDir, err := os.MkdirTemp("", "soong_check")
	if err != nil {
		return []error{err}
	}
	defer os.RemoveAll(buildDir)
	// Soong's docs singleton expects to run as out/soong_build.
	os.Args[0] = filepath.Join(buildDir, "soong_build")
	// The Java boot jars' hidden-API lists need frameworks/base, which a vendor module never uses.
	env := map[string]string{"UNSAFE_DISABLE_HIDDENAPI_FLAGS": "true"}
	config := java.TestConfig(buildDir, env, "", fs)
	if vndk != "" {
		config.TestProductVariables.DeviceVndkVersion = &vndk
	}
	always := true
	config.TestProductVariables.Always_use_prebuilt_sdks = &always
	requireExistingPaths(config)

	ctx := android.NewContext()
	ctx.Register()
	ctx.SetNameInterface(android.NewNameResolver(func(*android.Namespace) bool { return true }))
	ctx.SetFs(unexported(config, "fs").Interface().(pathtools.FileSystem))
	ctx.SetModuleListFile(unexported(config, "mockBpList").String())

	var bpFiles []string
	for path := range fs {
		if filepath.Base(path) == "Android.bp" {
			bpFiles = append(bpFiles, path)
		}
	}
	sort.Strings(bpFiles)
	if _, errs := ctx.ParseFileList(".", bpFiles, config); len(errs) > 0 {
		return errs
	}
	_, errs := ctx.PrepareBuildActions(config)
	if len(errs) == 0 && facts {
		printResolved(ctx)
		printInstalled(ctx)
	}
	return errs
}

// printDeclared prints each module's type and the properties it sets, as Blueprint parses them.
func printDeclared(bp []byte) error {
	file, errs := parser.Parse("Android.bp", bytes.NewReader(bp), parser.NewScope(nil))
	if len(errs) > 0 {
		return errs[0]
	}
	for _, def := range file.Defs {
		module, ok := def.(*parser.Module)
		if !ok {
			continue
		}
		name := "?"
		if property, found := module.GetProperty("name"); found {
			if value, ok := property.Value.(*parser.String); ok {
				name = value.Value
			}
		}
		fmt.Fprintf(factsOut, "module %s %s\n", name, module.Type)
		if property, found := module.GetProperty("defaults"); found {
			if list, ok := property.Value.(*parser.List); ok {
				for _, value := range list.Values {
					if defaults, ok := value.(*parser.String); ok {
						fmt.Fprintf(factsOut, "uses %s %s\n", name, defaults.Value)
					}
				}
			}
		}
		var walk func(properties []*parser.Property, prefix string)
		walk = func(properties []*parser.Property, prefix string) {
			for _, property := range properties {
				if inner, ok := property.Value.(*parser.Map); ok {
					walk(inner.Properties, prefix+property.Name+".")
				} else {
					fmt.Fprintf(factsOut, "property %s %s%s\n", name, prefix, property.Name)
				}
			}
		}
		walk(module.Properties, "")
	}
	return nil
}

// The properties printResolved reports: Soong's field names and Android.bp's names.
var resolvedFields = map[string]string{
	"Srcs":           "srcs",
	"Cflags":         "cflags",
	"Cppflags":       "cppflags",
	"Cpp_std":        "cpp_std",
	"Conlyflags":     "conlyflags",
	"Version_script": "version_script",
	"Stl":            "stl",
	"Nocrt":          "nocrt",
	"Vendor":         "vendor",
	"Clang":          "clang",
	"Shared_libs":    "shared_libs",
	"Static_libs":    "static_libs",
	// The arm64 variant's: suffix is its multilib.lib64.suffix.
	"Compile_multilib":       "compile_multilib",
	"Suffix":                 "suffix",
	"Symlink_preferred_arch": "symlink_preferred_arch",
}

// printResolved prints what Soong resolved for each of the project's modules, from its arm64
// device variant. That variant's cflags already hold arch.arm64.cflags, appended by the arch
// mutator; they are reported apart, as the module's arch properties still hold them.
func printResolved(ctx *android.Context) {
	seen := map[string]bool{}
	ctx.VisitAllModules(func(m blueprint.Module) {
		module, ok := m.(interface{ Target() android.Target })
		name := ctx.ModuleName(m)
		if !ok || ctx.ModuleDir(m) != projectPath || seen[name] ||
			module.Target().Os != android.Android || module.Target().Arch.ArchType != android.Arm64 {
			return
		}
		seen[name] = true
		base := reflect.ValueOf(m).Elem().FieldByName("ModuleBase")
		arm64Cflags := archCflags(unexportedOf(base, "archProperties"), "Arm64")
		general := unexportedOf(base, "generalProperties")
		for i := 0; i < general.Len(); i++ {
			properties := general.Index(i).Elem().Elem()
			for j := 0; j < properties.NumField(); j++ {
				key, wanted := resolvedFields[properties.Type().Field(j).Name]
				if !wanted {
					continue
				}
				values := valuesOf(properties.Field(j))
				if key == "cflags" {
					values = values[:len(values)-len(arm64Cflags)]
				}
				for _, value := range values {
					fmt.Fprintf(factsOut, "fact %s %s %s\n", name, key, value)
				}
			}
		}
		for _, value := range arm64Cflags {
			fmt.Fprintf(factsOut, "fact %s arch.arm64.cflags %s\n", name, value)
		}
	})
}

// printInstalled prints where each of the project's modules installs on the device, for each
// architecture:
//
//	fact NAME install PATH         e.g. /vendor/lib64/libveskmapper.so
func printInstalled(ctx *android.Context) {
	seen := map[string]bool{}
	ctx.VisitAllModules(func(m blueprint.Module) {
		module, ok := m.(android.Module)
		if !ok || ctx.ModuleDir(m) != projectPath || module.Target().Os != android.Android {
			return
		}
		name := ctx.ModuleName(m)
		for _, installed := range module.FilesToInstall() {
			path := installed.String()
			if at := strings.Index(path, "/target/product/"); at >= 0 {
				path = path[at+len("/target/product/"):]
				path = path[strings.Index(path, "/"):]
			}
			if !seen[name+" "+path] {
				seen[name+" "+path] = true
				fmt.Fprintf(installsOut, "fact %s install %s\n", name, path)
			}
		}
	})
}

// archCflags gathers the cflags that a module's arch properties hold for one architecture.
func archCflags(archProperties reflect.Value, arch string) []string {
	var cflags []string
	for i := 0; i < archProperties.Len(); i++ {
		group := archProperties.Index(i)
		for j := 0; j < group.Len(); j++ {
			root := group.Index(j).Elem().Elem()
			archStruct := reflect.Indirect(root.FieldByName("Arch").Elem())
			if !archStruct.IsValid() {
				continue
			}
			byArch := reflect.Indirect(archStruct.FieldByName(arch))
			if !byArch.IsValid() {
				continue
			}
			if field := byArch.FieldByName("Cflags"); field.IsValid() {
				cflags = append(cflags, valuesOf(field)...)
			}
		}
	}
	return cflags
}

// valuesOf gives a property's value as strings: a list's items, a set string or bool.
func valuesOf(field reflect.Value) []string {
	switch value := field.Interface().(type) {
	case []string:
		return value
	case *string:
		if value != nil {
			return []string{*value}
		}
	case *bool:
		if value != nil {
			return []string{fmt.Sprint(*value)}
		}
	case bool:
		if value {
			return []string{"true"}
		}
	}
	return nil
}

// unexportedOf gives access to a field that a struct of Soong's keeps to itself.
func unexportedOf(structValue reflect.Value, name string) reflect.Value {
	field := structValue.FieldByName(name)
	return reflect.NewAt(field.Type(), unsafe.Pointer(field.UnsafeAddr())).Elem()
}

// Soong's test configuration lets every source path pass, present or not; the platform build
// does not, and neither must this check.
func requireExistingPaths(config android.Config) {
	unexported(config, "testAllowNonExistentPaths").SetBool(false)
}

// unexported gives access to a field of the configuration that Soong keeps to itself.
func unexported(config android.Config, name string) reflect.Value {
	return unexportedOf(reflect.ValueOf(config).FieldByName("config").Elem(), name)
}
