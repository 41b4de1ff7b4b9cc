// SPDX-License-Identifier: Apache-2.0

// soong_check runs Soong's own analysis (parsing, then every mutator and singleton up to the
// build actions) over a project's Android.bp, mounted in an in-memory platform tree for an
// arm64 device, and prints every error it reports.
//
//	soong_check PROJECT_DIR [ANDROID_BP]
//
// ANDROID_BP, by default PROJECT_DIR/Android.bp, is analysed in the project's place, so that a
// changed copy can be checked against the project's own sources. Exits 1 on any error.
package main

import (
	"fmt"
	"os"
	"path/filepath"
	"reflect"
	"sort"
	"strings"
	"unsafe"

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
	if len(os.Args) < 2 || len(os.Args) > 3 {
		fmt.Fprintln(os.Stderr, "usage: soong_check PROJECT_DIR [ANDROID_BP]")
		os.Exit(2)
	}
	projectDir := os.Args[1]
	androidBp := filepath.Join(projectDir, "Android.bp")
	if len(os.Args) == 3 {
		androidBp = os.Args[2]
	}

	files, err := projectFiles(projectDir, androidBp)
	if err != nil {
		fmt.Fprintln(os.Stderr, "soong_check:", err)
		os.Exit(2)
	}

	failed := false
	for _, vndk := range []string{"current", ""} {
		errs := analyse(files, vndk)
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
}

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

func analyse(project map[string][]byte, vndk string) []error {
	fs := map[string][]byte{
		// The root holds nothing; what Soong's own tests need lives under prebuilts/, where
		// neverallow rules let it be.
		"Android.bp":                       nil,
		"prebuilts/Android.bp":             []byte(cc.GatherRequiredDepsForTest(android.Android) + java.GatherRequiredDepsForTest()),
		"hardware/platform/Android.bp":     []byte(platformStubs),
		"hardware/platform/dral.cpp":       nil,
		"hardware/platform/gtest.cpp":      nil,
		"hardware/platform/gtest_main.cpp": nil,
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
	return errs
}

// Soong's test configuration lets every source path pass, present or not; the platform build
// does not, and neither must this check.
func requireExistingPaths(config android.Config) {
	unexported(config, "testAllowNonExistentPaths").SetBool(false)
}

// unexported gives access to a field of the configuration that Soong keeps to itself.
func unexported(config android.Config, name string) reflect.Value {
	field := reflect.ValueOf(config).FieldByName("config").Elem().FieldByName(name)
	return reflect.NewAt(field.Type(), unsafe.Pointer(field.UnsafeAddr())).Elem()
}
